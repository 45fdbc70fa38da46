#include "skins/SpinnerListContainerSkiniOS8.h"

#include "skins/Styles.h"

#include <cmath>

SpinnerListContainerSkiniOS8::SpinnerListContainerSkiniOS8(QObject *parent, int dpi)
    : QObject(parent),
      m_metrics(metricsFor(dpi)),
      m_borderClass(artFile("SpinnerListContainerBackground_320")),
      m_shadowClass(artFile("SpinnerListContainerShadow_320")),
      m_selectionIndicatorClass(artFile("SpinnerListContainerSelectionIndicator_320"))
{
}

QSizeF SpinnerListContainerSkiniOS8::measure(QSizeF content, qreal bandScale) const
{
    constexpr qreal minimumWidth = 30;
    return content.grownBy(QMarginsF() + m_metrics.borderThickness)
        .expandedTo({minimumWidth, minimumHeight(bandScale)});
}

SpinnerLayout SpinnerListContainerSkiniOS8::layout(QSizeF size, qreal bandScale) const
{
    const qreal t = m_metrics.borderThickness;
    const qreal band = bandHeight(bandScale);
    const QRectF whole(0, 0, size.width(), std::max(size.height(), minimumHeight(bandScale)));
    return {
        .border = whole.adjusted(t, 0, -t, 0),
        .contentGroup = whole.adjusted(t, t, -t, -t),
        .shadow = whole.adjusted(2 * t, t, -2 * t, -t),
        .selectionIndicator = {0, std::floor((whole.height() - band) / 2), whole.width(), band},
    };
}

SpinnerListContainerSkiniOS8::Metrics SpinnerListContainerSkiniOS8::metricsFor(int dpi)
{
    switch (dpi) {
    case 640:
        return {20, 0, 182};
    case 480:
        return {16, 0, 144};
    case 320:
        return {10, 4, 70, true};
    case 240:
        return {8, 0, 72};
    case 120:
        return {4, 0, 37};
    default:
        return {5, 1, 48};
    }
}

qreal SpinnerListContainerSkiniOS8::bandHeight(qreal bandScale) const
{
    return m_metrics.selectionIndicatorHeight * (m_metrics.bandScales ? bandScale : 1);
}

qreal SpinnerListContainerSkiniOS8::minimumHeight(qreal bandScale) const
{
    return bandHeight(bandScale) + 4 * m_metrics.borderThickness;
}
