#pragma once

#include "platform/Device.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// A push button: a rounded fill of the chrome colour, an art for its state, and a centred label with a shadow.
class ButtonSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal cornerRadius READ cornerRadius CONSTANT FINAL)

public:
    explicit ButtonSkin(QObject *parent = nullptr, int dpi = referenceDpi);

    qreal cornerRadius() const { return m_metrics.layoutCornerEllipseSize / 2; }

    Q_INVOKABLE QString getBorderClassForCurrentState(bool down) const;
    Q_INVOKABLE QSizeF measure(QSizeF label) const;
    Q_INVOKABLE QRectF fillRect(QSizeF button) const;
    Q_INVOKABLE QRectF labelRect(QSizeF button) const;

private:
    struct Metrics {
        qreal layoutCornerEllipseSize;
        QMarginsF insets;
        qreal borderSize;
        QSizeF defaultSize;
    };

    Metrics m_metrics;
};
