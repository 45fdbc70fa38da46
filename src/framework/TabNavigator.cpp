#include "framework/TabNavigator.h"

#include "platform/Store.h"

TabNavigator::TabNavigator(Store &store, StyleSheet &styles)
    : m_context{*this, store, styles}, m_tabBar(new TabBar(styles.rule(TabBar::selector), this))
{
}

void TabNavigator::addTab(const QString &label, const QString &icon, const Destination &first)
{
    auto *tab = new Icon(icon, *m_tabBar->style(), m_tabBar);
    tab->name = label;
    tab->role = QAccessible::PageTab;
    tab->checkable = true;
    connect(tab, &Icon::tapped, this, [this, index = m_stacks.size()] { selectTab(index); });
    m_tabBar->tabs += tab;
    m_stacks += Stack{first};
}

void TabNavigator::prepare()
{
    if (isPrepared())
        return;
    restoreState();
    replaceScreen();
    // Out of the window's sight until it is shown.
    m_prepared = std::move(m_screen);
}

void TabNavigator::start()
{
    prepare();
    if (m_prepared)
        m_screen = std::move(m_prepared);
    showScreen();
    // Before the window shows them, at the size they will be shown at.
    emit m_screen->rowsDue();
}

void TabNavigator::push(const Destination &destination)
{
    m_stacks[m_selected] += destination;
    scheduleChange();
}

void TabNavigator::pop()
{
    keepScreens(stack().size() - 1);
}

void TabNavigator::popToFirst()
{
    keepScreens(1);
}

void TabNavigator::selectTab(qsizetype index)
{
    if (std::exchange(m_selected, index) == index)
        popToFirst();
    else
        scheduleChange();
}

void TabNavigator::settle()
{
    changeScreen();
    if (m_screen)
        emit m_screen->rowsDue();
}

void TabNavigator::changeScreen()
{
    if (!m_changePending)
        return;

    // The old screen outlives the signal, on which its items are destroyed.
    const std::unique_ptr<Screen> previous = replaceScreen();
    showScreen();
}

/// Builds the screen that the stack names and returns the one it replaces.
std::unique_ptr<Screen> TabNavigator::replaceScreen()
{
    // What the screens store on the way, the stacks included, goes to the disk in one save.
    const Store::Batch batch(m_context.store);
    if (m_screen)
        m_screen->deactivate();
    std::unique_ptr<Screen> previous = std::exchange(m_screen, buildTopScreen());
    m_context.store.save();
    return previous;
}

void TabNavigator::showScreen()
{
    for (qsizetype i = 0; i < m_stacks.size(); ++i) {
        Icon *tab = m_tabBar->tabs.at(i);
        if (std::exchange(tab->checked, i == m_selected) != (i == m_selected))
            emit tab->changed();
    }
    emit screenChanged();
    m_screen->activate();
}

void TabNavigator::suspend()
{
    if (m_screen)
        m_screen->rememberPosition();
    storeState();
    m_context.store.save();
}

void TabNavigator::keepScreens(qsizetype count)
{
    if (count < 1 || count >= stack().size())
        return;
    m_stacks[m_selected].resize(count);
    scheduleChange();
}

void TabNavigator::scheduleChange()
{
    if (!std::exchange(m_changePending, true))
        QMetaObject::invokeMethod(this, &TabNavigator::changeScreen, Qt::QueuedConnection);
}

/// A screen may push others while it is built. It then goes through its life without being drawn.
std::unique_ptr<Screen> TabNavigator::buildTopScreen()
{
    for (;;) {
        m_changePending = false;
        storeState();
        const Destination top = stack().last();
        std::unique_ptr<Screen> built = m_kinds[top.kind].create(m_context, top.record);
        if (!m_changePending)
            return built;
        built->activate();
        built->deactivate();
    }
}

void TabNavigator::storeState()
{
    QVariantList stacks;
    for (const Stack &tab : std::as_const(m_stacks)) {
        Records screens;
        for (const Destination &screen : tab)
            screens += Record{{"kind", screen.kind}, {"record", screen.record.fields()}};
        stacks.append(QVariant(toVariantList(screens)));
    }
    m_context.store.set(storeKey, Record{{"selectedTab", qint64(m_selected)}, {"stacks", stacks}});
}

void TabNavigator::restoreState()
{
    const Record state = m_context.store.record(storeKey);
    const double selected = state.number("selectedTab").value_or(0);
    m_selected = selected >= 0 && selected < double(m_stacks.size()) ? qsizetype(selected) : 0;

    const auto canRestore = [this](const Destination &screen) {
        return m_kinds.contains(screen.kind) && m_kinds[screen.kind].canRestore(screen.record, m_context.store);
    };
    const QVariantList stacks = state.value("stacks").toList();
    for (qsizetype i = 0; i < m_stacks.size(); ++i) {
        Stack saved;
        for (const Record &screen : recordsFromVariant(stacks.value(i)))
            saved += Destination{screen.text("kind"), Record::fromVariant(screen.value("record"))};
        if (saved.startsWith(m_stacks[i].first()) && std::all_of(saved.cbegin() + 1, saved.cend(), canRestore))
            m_stacks[i] = saved;
    }
}
