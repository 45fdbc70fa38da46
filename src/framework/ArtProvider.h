#pragma once

#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>
#include <QtQml/qqmlregistration.h>

#include <future>

/// An SVG file stretched to a size in pixels; a null image if there is no such file.
QImage renderArt(const QString &path, QSize pixels, const QColor &currentColor = Qt::black);

/// What Art.qml asks the provider for. In C++, so that its bindings are compiled ahead of time: built in JavaScript,
/// they would run in the engine for every picture, which on a busy screen costs milliseconds.
class ArtRequest : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The provider's address of `file` drawn in `color`, whose alpha is left out; none without a file.
    Q_INVOKABLE static QString source(const QString &file, const QColor &color);
    /// The size to draw at, in whole units.
    Q_INVOKABLE static QSize size(qreal width, qreal height) { return QSizeF(width, height).toSize(); }
};

/// Renders compiled-in SVG files for Art.qml with exactly the pixels they are shown at.
/// An id is "<rrggbb>/<file>"; the colour stands in for the drawing's `currentColor`.
///
/// What a start asks for before its first frame is much the same each time. So the provider notes it in a file, and
/// the next start draws those pictures on another thread while the window is being built.
class ArtProvider : public QQuickImageProvider
{
public:
    /// Begins drawing what `aheadFile` lists; the file may be missing or stale.
    ArtProvider(qreal unitScale, QString aheadFile);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /// Notes what has been asked for so far for the next start, and drops what was drawn in vain.
    void firstFrameShown();

private:
    const qreal m_unitScale;
    const QString m_aheadFile;
    QByteArray m_lastStart;
    QMutex m_mutex;
    QHash<QString, std::shared_future<QImage>> m_ahead;
    QStringList m_askedFor;
    bool m_noting = true;
};
