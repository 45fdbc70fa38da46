#pragma once

#include "platform/Device.h"

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// Where the parts of a spinner container stand.
struct SpinnerLayout {
    Q_GADGET
    QML_VALUE_TYPE(spinnerLayout)
    Q_PROPERTY(QRectF border MEMBER border FINAL)
    Q_PROPERTY(QRectF contentGroup MEMBER contentGroup FINAL)
    Q_PROPERTY(QRectF shadow MEMBER shadow FINAL)
    Q_PROPERTY(QRectF selectionIndicator MEMBER selectionIndicator FINAL)

public:
    QRectF border;
    QRectF contentGroup;
    QRectF shadow; ///< also all that shows of the lists
    QRectF selectionIndicator;
};

/// Wheels on a background, under a shadow and a selection band.
/// `bandScale` is the device class's `NavigationButtonScale`.
class SpinnerListContainerSkiniOS8 : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString borderClass MEMBER m_borderClass CONSTANT FINAL)
    Q_PROPERTY(QString shadowClass MEMBER m_shadowClass CONSTANT FINAL)
    Q_PROPERTY(QString selectionIndicatorClass MEMBER m_selectionIndicatorClass CONSTANT FINAL)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius CONSTANT FINAL)

public:
    explicit SpinnerListContainerSkiniOS8(QObject *parent = nullptr, int dpi = referenceDpi);

    /// The size of the ellipse that rounds the corners, so twice their radius.
    qreal cornerRadius() const { return m_metrics.cornerRadius; }

    Q_INVOKABLE QSizeF measure(QSizeF content, qreal bandScale) const;
    Q_INVOKABLE SpinnerLayout layout(QSizeF size, qreal bandScale) const;

private:
    struct Metrics {
        qreal cornerRadius;
        qreal borderThickness;
        qreal selectionIndicatorHeight;
        bool bandScales = false;
    };

    static Metrics metricsFor(int dpi);
    qreal bandHeight(qreal bandScale) const;
    qreal minimumHeight(qreal bandScale) const;

    Metrics m_metrics;
    QString m_borderClass;
    QString m_shadowClass;
    QString m_selectionIndicatorClass;
};
