#include "skins/ActionBarIOS7.h"

#include "skins/Styles.h"

#include <cmath>

namespace {

constexpr qreal ACTIONBAR_CHROME_COLOR_RATIOS[] = {0, 80};

struct Span {
    qreal x = 0;
    qreal width = 0;
};

/// Centred on the whole bar where that keeps clear of both bounds, else moved, and narrowed only if it must be.
Span centredTitle(qreal barWidth, qreal titleWidth, qreal leftBound, qreal rightBound, qreal widthBetweenGroups)
{
    const qreal centred = std::floor((barWidth - titleWidth) / 2 + 0.5);
    if (centred < leftBound && centred + titleWidth > rightBound)
        return {leftBound, widthBetweenGroups};
    const qreal x = std::max(leftBound, std::min(centred, rightBound - titleWidth));
    return {x, std::min(titleWidth, rightBound - x)};
}

} // namespace

ActionBarIOS7::ActionBarIOS7(QObject *parent, int dpi, qreal contentHeightAt320)
    : QObject(parent),
      m_metrics(dpi == 320   ? Metrics{2, 6, contentHeightAt320, 26}
                : dpi == 480 ? Metrics{2, 9, 130, 40}
                : dpi == 240 ? Metrics{1, 3, 65, 20}
                             : Metrics{1, 3, 43, 13})
{
}

QString ActionBarIOS7::borderClass() const
{
    return artFile("ActionBarBackground320");
}

QSizeF ActionBarIOS7::measure(Style *bar, QSizeF navigation, QSizeF action, QSizeF title) const
{
    const qreal titleWidth = title.width() + 2 * m_metrics.layoutTitleGroupHorizontalPadding;
    const qreal content =
        std::max({m_metrics.layoutContentGroupHeight, navigation.height(), action.height(), title.height()});
    return {bar->paddingLeft + navigation.width() + titleWidth + action.width() + bar->paddingRight,
            bar->paddingTop + content + bar->paddingBottom};
}

ActionBarLayout ActionBarIOS7::layout(Style *bar, QSizeF size, qreal navigation, qreal action, qreal title) const
{
    const qreal width = size.width();
    const qreal border = m_metrics.borderSize;
    const qreal inset = m_metrics.layoutTitleGroupHorizontalPadding;
    const qreal contentHeight = std::max(0.0, size.height() - bar->paddingTop - bar->paddingBottom);
    const auto place = [&](Span span) { return QRectF(span.x, bar->paddingTop, span.width, contentHeight); };

    ActionBarLayout parts;
    parts.art = QRectF(0, 0, width, size.height() + m_metrics.layoutShadowHeight);
    parts.fill = QRectF(0, border, width, std::max(0.0, size.height() - 2 * border));
    // The gradient's box starts one border above the fill.
    parts.chromeStop = std::max(0.0, ACTIONBAR_CHROME_COLOR_RATIOS[1] / 255 - border / parts.fill.height());

    const qreal actionEdge = action > 0 ? width - action - bar->paddingRight : width;
    parts.navigationGroup = place({bar->paddingLeft, navigation});
    parts.actionGroup = place({actionEdge, action});

    const qreal room = width - navigation - action - bar->paddingLeft - bar->paddingRight;
    parts.titleVisible = room > 0;
    Span span;
    if (room > 2 * inset && bar->titleAlign == Qt::AlignHCenter)
        span =
            centredTitle(width, title, navigation + inset, actionEdge - inset, width - navigation - action - 2 * inset);
    else if (room > 2 * inset)
        span = {bar->paddingLeft + navigation + inset, room - 2 * inset};
    parts.titleDisplay = place(span);
    return parts;
}

QColor ActionBarIOS7::topColor(Style *bar) const
{
    const QColor chrome = bar->background();
    const auto brightened = [](int channel) { return channel + (255 - channel) / 5; };
    return {brightened(chrome.red()), brightened(chrome.green()), brightened(chrome.blue()), chrome.alpha()};
}

int ActionBarIOS7::textAlign(Style *bar) const
{
    return bar->titleAlign == Qt::AlignHCenter ? int(Qt::AlignLeft) : bar->titleAlign.toInt();
}
