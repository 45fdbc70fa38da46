#include "framework/ControlRow.h"

void ControlRow::componentComplete()
{
    QQuickItem::componentComplete();
    for (Control *shown : std::as_const(m_group->controls)) {
        m_items += shown->createItem(*this, {widthOf(*shown), -1});
        connect(m_items.last(), &QQuickItem::heightChanged, this, &ControlRow::fitHeight);
    }
    placeItems();
    fitHeight();
}

void ControlRow::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        placeItems();
}

qreal ControlRow::widthOf(const Control &wanted) const
{
    qreal room = width() - m_group->gap * qreal(m_group->controls.size() - 1);
    qreal shares = 0;
    for (const Control *control : m_group->controls) {
        room -= control->fixedWidth;
        shares += control->fixedWidth > 0 ? 0 : control->widthShare;
    }
    if (wanted.fixedWidth > 0)
        return wanted.fixedWidth;
    return std::max(0.0, room) * wanted.widthShare / std::max(1.0, shares);
}

void ControlRow::placeItems()
{
    qreal left = 0;
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const qreal itemWidth = widthOf(*m_group->controls.at(i));
        m_items[i]->setWidth(itemWidth);
        m_items[i]->setX(m_group->controls.at(i)->alignedRight ? width() - itemWidth : left);
        left += itemWidth + m_group->gap;
    }
}

void ControlRow::fitHeight()
{
    qreal tallest = 0;
    for (const QQuickItem *item : std::as_const(m_items))
        tallest = std::max(tallest, item->height());
    setImplicitHeight(tallest);
}
