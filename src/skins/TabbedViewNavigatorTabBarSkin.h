#pragma once

#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

/// The three arts of a tab, the same at every density.
class TabSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Chosen by the tab bar's skin")

public:
    /// A selected tab shows that it is pressed, too.
    Q_INVOKABLE QString art(bool pressed, bool selected) const;

protected:
    TabSkin(QString artPrefix, QObject *parent) : QObject(parent), m_artPrefix(std::move(artPrefix)) {}

private:
    QString m_artPrefix;
};

class TabbedViewNavigatorTabBarFirstTabSkin : public TabSkin
{
public:
    explicit TabbedViewNavigatorTabBarFirstTabSkin(QObject *parent)
        : TabSkin("TabbedViewNavigatorTabBarFirstButton", parent)
    {
    }
};

/// Serves the middle tabs as well.
class TabbedViewNavigatorTabBarLastTabSkin : public TabSkin
{
public:
    explicit TabbedViewNavigatorTabBarLastTabSkin(QObject *parent)
        : TabSkin("TabbedViewNavigatorButtonBarLastButton", parent)
    {
    }
};

/// Tabs side by side on a flat fill.
class TabbedViewNavigatorTabBarSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE TabSkin *tabSkin(int index) { return index == 0 ? static_cast<TabSkin *>(&m_first) : &m_other; }
    /// Equal shares of the bar in whole units, without gaps.
    Q_INVOKABLE QRectF tabRect(int index, int count, QSizeF bar) const;

private:
    TabbedViewNavigatorTabBarFirstTabSkin m_first{this};
    TabbedViewNavigatorTabBarLastTabSkin m_other{this};
};
