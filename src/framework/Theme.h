#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The palette. Every text colour keeps a contrast of 4.5 : 1 on the grounds it is used on.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor berry MEMBER berry CONSTANT FINAL)
    Q_PROPERTY(QColor page MEMBER page CONSTANT FINAL)
    Q_PROPERTY(QColor field MEMBER field CONSTANT FINAL)
    Q_PROPERTY(QColor quiet MEMBER quiet CONSTANT FINAL)
    Q_PROPERTY(QColor muted MEMBER muted CONSTANT FINAL)
    Q_PROPERTY(QColor border MEMBER border CONSTANT FINAL)
    Q_PROPERTY(QColor hairline MEMBER hairline CONSTANT FINAL)
    Q_PROPERTY(QColor pressed MEMBER pressed CONSTANT FINAL)
    Q_PROPERTY(QColor pressedOnBerry MEMBER pressedOnBerry CONSTANT FINAL)
    Q_PROPERTY(QColor scrim MEMBER scrim CONSTANT FINAL)
    Q_PROPERTY(QString fontFamily MEMBER fontFamily CONSTANT FINAL)
    Q_PROPERTY(qreal minimumTapSize MEMBER minimumTapSize CONSTANT FINAL)
    Q_PROPERTY(qreal thinnestLine MEMBER m_thinnestLine NOTIFY thinnestLineChanged FINAL)

public:
    static constexpr QColor berry{0x9C, 0x3D, 0x5C};
    static constexpr QColor page{0xFF, 0xFB, 0xF7};
    static constexpr QColor cream{0xFF, 0xF3, 0xEC};
    static constexpr QColor field{0xFF, 0xFF, 0xFF};
    static constexpr QColor quiet{0xEF, 0xEA, 0xE7};
    static constexpr QColor text{0x3B, 0x2B, 0x33};
    static constexpr QColor muted{0x61, 0x61, 0x61};
    static constexpr QColor border{0x9A, 0x8A, 0x86};
    static constexpr QColor hairline{0xEB, 0xDD, 0xD6};
    static constexpr QColor pressed{0xE8, 0x83, 0x6F, 0x38};
    static constexpr QColor pressedOnBerry{0xFF, 0xFF, 0xFF, 0x38};
    static constexpr QColor scrim{0x3B, 0x2B, 0x33, 0x99};
    static inline const QString fontFamily = QStringLiteral("Lato");
    static constexpr qreal minimumTapSize = 86;

signals:
    void thinnestLineChanged();

private:
    qreal m_thinnestLine = 1; ///< one pixel in units, set by the root item; a thinner line may not be drawn at all
};
