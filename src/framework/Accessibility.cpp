#include "framework/Accessibility.h"

#include "framework/Controls.h"
#include "framework/RowColumn.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// Qt Quick's interface of an item, with the item's area mapped to the window through every transform above it, the
/// state of a control that does nothing here, each of its actions once, and for a field the heading above it as its
/// label and name.
class ScaledItem final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit ScaledItem(QAccessibleInterface *qtOwn) : m_qtOwn(qtOwn) {}

    QRect rect() const override
    {
        // Qt's own rectangle has the right corner, and the size in the item's own measure.
        const QRect own = m_qtOwn->rect();
        const auto *item = static_cast<const QQuickItem *>(object());
        if (own.isEmpty() || !item || !item->window())
            return own;
        const QRectF inWindow = item->mapRectToScene(QRectF(QPointF(), own.size()));
        return {own.topLeft(), inWindow.size().toSize()};
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface *child = this->child(i);
            if (!child || child->state().invisible)
                continue;
            if (QAccessibleInterface *deeper = child->childAt(x, y))
                return deeper;
            if (child->rect().contains(x, y))
                return child;
        }
        return nullptr;
    }

    bool isValid() const override { return m_qtOwn->isValid(); }
    QObject *object() const override { return m_qtOwn->object(); }
    QWindow *window() const override { return m_qtOwn->window(); }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto found = m_qtOwn->relations(match);
        if (match.testFlag(QAccessible::Label) && role() == QAccessible::EditableText) {
            if (QAccessibleInterface *label = headingAbove())
                found.append({label, QAccessible::Label});
        }
        return found;
    }
    QAccessibleInterface *focusChild() const override { return m_qtOwn->focusChild(); }
    QAccessibleInterface *parent() const override { return m_qtOwn->parent(); }
    QAccessibleInterface *child(int index) const override { return m_qtOwn->child(index); }
    int childCount() const override { return m_qtOwn->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override { return m_qtOwn->indexOfChild(child); }
    /// A field is named by the heading right above it, as she sees it labelled, and its prompt becomes its description.
    QString text(QAccessible::Text kind) const override
    {
        const bool namesOrDescribes = kind == QAccessible::Name || kind == QAccessible::Description;
        if (namesOrDescribes && role() == QAccessible::EditableText) {
            if (const QAccessibleInterface *label = headingAbove()) {
                if (kind == QAccessible::Name)
                    return label->text(QAccessible::Name);
                const QString own = m_qtOwn->text(QAccessible::Description);
                return own.isEmpty() ? m_qtOwn->text(QAccessible::Name) : own;
            }
        }
        return m_qtOwn->text(kind);
    }
    void setText(QAccessible::Text kind, const QString &text) override { m_qtOwn->setText(kind, text); }
    QAccessible::Role role() const override { return m_qtOwn->role(); }
    QAccessible::State state() const override
    {
        // Qt Quick tells of no item that it is disabled.
        QAccessible::State state = m_qtOwn->state();
        if (const auto *item = static_cast<const QQuickItem *>(object())) {
            const auto *control = item->property("control").value<Control *>();
            state.disabled = !item->isEnabled() || (control && !control->available);
        }
        return state;
    }
    QColor foregroundColor() const override { return m_qtOwn->foregroundColor(); }
    QColor backgroundColor() const override { return m_qtOwn->backgroundColor(); }
    // The text and value interfaces are Qt's own, which work on the item itself.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && m_qtOwn->actionInterface())
            return static_cast<QAccessibleActionInterface *>(this);
        return m_qtOwn->interface_cast(type);
    }

    /// Qt's, each once: Qt Quick names an action again for each handler that a QML file gives it, and offers Toggle
    /// on everything that handles it, also on what cannot be ticked.
    QStringList actionNames() const override
    {
        QStringList names = m_qtOwn->actionInterface()->actionNames();
        names.removeDuplicates();
        if (!m_qtOwn->state().checkable)
            names.removeAll(toggleAction());
        return names;
    }
    void doAction(const QString &name) override
    {
        if (actionNames().contains(name))
            m_qtOwn->actionInterface()->doAction(name);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return m_qtOwn->actionInterface()->keyBindingsForAction(name);
    }

private:
    /// The heading of the row right above this item's row, which labels a field there.
    QAccessibleInterface *headingAbove() const
    {
        const auto *row = static_cast<const QQuickItem *>(object());
        while (row && !qobject_cast<const RowColumn *>(row->parentItem()))
            row = row->parentItem();
        if (!row)
            return nullptr;
        const QList<QQuickItem *> rows = row->parentItem()->childItems();
        for (qsizetype i = rows.indexOf(row) - 1; i >= 0; --i) {
            if (rows.at(i)->isVisible())
                return heading(rows.at(i));
        }
        return nullptr;
    }
    static QAccessibleInterface *heading(QQuickItem *within)
    {
        QAccessibleInterface *told = QAccessible::queryAccessibleInterface(within);
        if (told && told->role() == QAccessible::Heading)
            return told;
        for (QQuickItem *child : within->childItems()) {
            if (QAccessibleInterface *found = child->isVisible() ? heading(child) : nullptr)
                return found;
        }
        return nullptr;
    }

    QAccessibleInterface *m_qtOwn; ///< Qt's cache owns it
};

/// The level of the heading that an AT-SPI object path names, or 0 for anything else.
int headingLevel(const QString &path)
{
    static const QString prefix = QStringLiteral("/org/a11y/atspi/accessible/");
    if (!path.startsWith(prefix))
        return 0;
    bool isNumber = false;
    const QAccessible::Id id = QStringView(path).mid(prefix.size()).toUInt(&isNumber);
    const QAccessibleInterface *told = isNumber ? QAccessible::accessibleInterface(id) : nullptr;
    if (!told || told->role() != QAccessible::Heading || !told->object())
        return 0;
    const auto *label = qobject_cast<const Label *>(told->object()->property("model").value<QObject *>());
    return label ? label->level : 0;
}

/// Stands on the accessibility bus before Qt's own objects, which in Qt 6.4 give no object attributes at all, and
/// answers for a heading with its level, as the "level" attribute that screen readers read. Everything else goes on
/// to Qt.
class HeadingLevels final : public QDBusVirtualObject
{
public:
    explicit HeadingLevels(QDBusVirtualObject *qtOwn) : QDBusVirtualObject(qtOwn), m_qtOwn(qtOwn) {}

    QString introspect(const QString &path) const override { return m_qtOwn->introspect(path); }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() == u"GetAttributes" && message.interface() == u"org.a11y.atspi.Accessible") {
            if (const int level = headingLevel(message.path())) {
                const QMap<QString, QString> attributes{{QStringLiteral("level"), QString::number(level)}};
                return connection.send(message.createReply(QVariant::fromValue(attributes)));
            }
        }
        return m_qtOwn->handleMessage(message, connection);
    }

private:
    QDBusVirtualObject *m_qtOwn; ///< Qt's bridge owns it
};

/// Once Qt's bridge has put its objects on the accessibility bus, puts `HeadingLevels` in their place.
void standBeforeQtsObjects()
{
    static const QString path = QStringLiteral("/org/a11y/atspi/accessible");
    // Qt's bridge names its connection so.
    QDBusConnection bus(QStringLiteral("a11y"));
    auto *qtOwn = qobject_cast<QDBusVirtualObject *>(bus.isConnected() ? bus.objectRegisteredAt(path) : nullptr);
    if (!qtOwn || dynamic_cast<HeadingLevels *>(qtOwn))
        return;
    qDBusRegisterMetaType<QMap<QString, QString>>();
    bus.unregisterObject(path, QDBusConnection::UnregisterTree);
    if (!bus.registerVirtualObject(path, new HeadingLevels(qtOwn), QDBusConnection::SubPath))
        bus.registerVirtualObject(path, qtOwn, QDBusConnection::SubPath);
}

/// Qt's bridge registers its objects right after it tells the observers that a screen reader came.
class Activation final : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override
    {
        if (active)
            QMetaObject::invokeMethod(qApp, standBeforeQtsObjects, Qt::QueuedConnection);
    }
};

bool askingQt = false;

QAccessibleInterface *scaledItem(const QString &, QObject *object)
{
    if (askingQt || !object || !object->isQuickItemType())
        return nullptr;
    // Qt's interface is made by Qt's own factory, which comes after this one.
    askingQt = true;
    QAccessibleInterface *qtOwn = QAccessible::queryAccessibleInterface(object);
    askingQt = false;
    if (!qtOwn)
        return nullptr;
    // Qt's cache keeps it under its id, and from now on gives this one for the item; it goes with the item.
    QObject::connect(object, &QObject::destroyed, [id = QAccessible::uniqueId(qtOwn)] {
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    });
    return new ScaledItem(qtOwn);
}

} // namespace

void installScaledAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(scaledItem);
        static Activation activation;
        QAccessible::installActivationObserver(&activation);
        activation.accessibilityActiveChanged(QAccessible::isActive());
        return true;
    }();
    Q_UNUSED(installed);
}
