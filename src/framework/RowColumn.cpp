#include "framework/RowColumn.h"

#include <QQuickWindow>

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
        const auto reportUse = [this, item] {
            if (item->hasActiveFocus())
                emit rowInUse(item);
        };
        connect(item, &QQuickItem::activeFocusChanged, this, reportUse);
        connect(row, &Presentable::used, this, reportUse);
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
