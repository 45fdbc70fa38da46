#pragma once

#include <QQuickImageProvider>

/// An SVG file stretched to a size in pixels; a null image if there is no such file.
QImage renderArt(const QString &path, QSize pixels, const QColor &currentColor = Qt::black);

/// Renders compiled-in SVG files for Art.qml with exactly the pixels they are shown at.
/// An id is "<rrggbb>/<file>"; the colour stands in for the drawing's `currentColor`.
class ArtProvider : public QQuickImageProvider
{
public:
    explicit ArtProvider(qreal unitScale) : QQuickImageProvider(Image), m_unitScale(unitScale) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    qreal m_unitScale;
};
