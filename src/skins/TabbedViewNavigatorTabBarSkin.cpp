#include "skins/TabbedViewNavigatorTabBarSkin.h"

#include "skins/Styles.h"

#include <cmath>

QString TabSkin::art(bool pressed, bool selected) const
{
    return artFile(m_artPrefix + (pressed ? "_down_320" : selected ? "_selected_320" : "_up_320"));
}

QRectF TabbedViewNavigatorTabBarSkin::tabRect(int index, int count, QSizeF bar) const
{
    const auto edge = [&](int tab) { return tab == count ? bar.width() : std::floor(bar.width() * tab / count); };
    return {edge(index), 0, edge(index + 1) - edge(index), bar.height()};
}
