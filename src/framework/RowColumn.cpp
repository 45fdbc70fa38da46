#include "framework/RowColumn.h"

#include <QQuickWindow>

QRectF RowColumn::focusArea(qreal room) const
{
    const auto row = std::ranges::find_if(m_items, &QQuickItem::hasActiveFocus);
    if (row == m_items.end())
        return {};
    if ((*row)->height() <= room || !isTyping())
        return {(*row)->position(), (*row)->size()};
    const QQuickItem *editor = window()->activeFocusItem();
    return mapRectFromItem(editor, editor->inputMethodQuery(Qt::ImCursorRectangle).toRectF());
}

void RowColumn::followTyping()
{
    if (isTyping())
        reportUse();
}

/// Queued, so that layout and text cursor have caught up.
void RowColumn::reportUse()
{
    QMetaObject::invokeMethod(this, &RowColumn::rowInUse, Qt::QueuedConnection);
}

bool RowColumn::isTyping() const
{
    const QQuickItem *focused = window() ? window()->activeFocusItem() : nullptr;
    return focused && isAncestorOf(focused) && focused->flags().testFlag(ItemAcceptsInputMethod);
}

void RowColumn::componentComplete()
{
    QQuickItem::componentComplete();
    connect(m_screen, &Screen::allRowsNeeded, this, &RowColumn::buildAllRows);
    connect(window(), &QQuickWindow::frameSwapped, this, &RowColumn::buildAllRows,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    buildRowsDownTo(mapFromScene({0, qreal(window()->height())}).y());
}

void RowColumn::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    for (QQuickItem *item : std::as_const(m_items))
        item->setWidth(width());
}

void RowColumn::buildRowsDownTo(qreal bottom)
{
    while (m_items.size() < m_screen->rows().size() && implicitHeight() < bottom) {
        Presentable *row = m_screen->rows().at(m_items.size());
        QQuickItem *item = row->createItem(*this, {width(), -1});
        m_items += item;
        // Not the active focus: that also comes back when the window does.
        connect(item, &QQuickItem::focusChanged, this, &RowColumn::reportUse);
        connect(row, &Presentable::used, this, &RowColumn::reportUse);
        connect(item, &QQuickItem::heightChanged, this, &RowColumn::placeRows);
        placeRows();
    }
}

void RowColumn::buildAllRows()
{
    buildRowsDownTo(qInf());
}

void RowColumn::placeRows()
{
    qreal top = 0;
    for (QQuickItem *item : std::as_const(m_items)) {
        item->setY(top);
        top += item->height();
    }
    setImplicitHeight(top);
}
