#include "framework/Presenter.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace {

/// Repeaters and views put off deleting their delegates, whose bindings would then see the model go away.
void destroyTree(QQuickItem *root)
{
    QList<QPointer<QQuickItem>> items{root};
    for (qsizetype i = 0; root && i < items.size(); ++i) {
        for (QQuickItem *child : items.at(i)->childItems())
            items += child;
    }
    for (const QPointer<QQuickItem> &item : std::as_const(items))
        delete item;
}

} // namespace

QQuickItem *Presentable::createItem(QQuickItem &parent, QSizeF size)
{
    QQmlComponent component(qmlEngine(&parent), view());
    auto *item = qobject_cast<QQuickItem *>(component.beginCreate(qmlEngine(&parent)->rootContext()));
    if (!item)
        qFatal("A compiled-in view is broken: %s", qUtf8Printable(component.errorString()));

    item->setParent(&parent);
    item->setParentItem(&parent);
    item->setWidth(size.width());
    if (size.height() >= 0)
        item->setHeight(size.height());
    component.setInitialProperties(item, {{QStringLiteral("model"), QVariant::fromValue(this)}});
    component.completeCreate();
    return item;
}

Presenter::~Presenter()
{
    destroyTree(m_item);
}

void Presenter::setModel(Presentable *model)
{
    if (m_model == model)
        return;
    m_model = model;
    if (isComponentComplete())
        rebuild();
    emit modelChanged();
}

void Presenter::componentComplete()
{
    QQuickItem::componentComplete();
    rebuild();
}

void Presenter::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_item)
        m_item->setSize(size());
}

void Presenter::rebuild()
{
    destroyTree(std::exchange(m_item, nullptr));
    if (!m_model)
        return;

    m_item = m_model->createItem(*this, {width(), heightValid() ? height() : -1});
    const auto followItem = [this] { setImplicitHeight(m_item->implicitHeight()); };
    connect(m_item, &QQuickItem::implicitHeightChanged, this, followItem);
    followItem();
}
