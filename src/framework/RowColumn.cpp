#include "framework/RowColumn.h"

#include "framework/TabNavigator.h"

#include <QAccessible>
#include <QQuickWindow>
#include <QScopedValueRollback>

namespace {

/// Rows are built this far beyond the shown part, in screen heights, so that they are ready before they come into view.
constexpr qreal lookAhead = 0.1;

} // namespace

RowColumn::~RowColumn()
{
    rememberHeights();
}

QRectF RowColumn::focusArea(qreal room) const
{
    const auto row =
        std::ranges::find_if(m_slots, [](const Slot &slot) { return slot.item && slot.item->hasActiveFocus(); });
    if (row == m_slots.end())
        return {};
    const QQuickItem *item = row->item;
    if (item->height() <= room || !isTyping())
        return {item->position(), item->size()};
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
    m_layoutKey = m_screen->layoutKey();
    m_navigator = &m_screen->context().navigator;
    m_slots.resize(m_screen->rows().size());
    const auto fits = [this](const RowLayout &layout) {
        return layout.width == width() && layout.heights.size() == m_slots.size();
    };
    RowLayout remembered = m_navigator->rowLayouts.value(m_layoutKey);
    if (!fits(remembered))
        remembered = m_screen->savedRowLayout();
    if (fits(remembered)) {
        for (qsizetype i = 0; i < m_slots.size(); ++i)
            m_slots[i].known = remembered.heights[i];
    }

    connect(m_screen, &Screen::rowsNeeded, this, [this](qreal bottom) { measureRowsDownTo(bottom); });
    connect(m_screen, &Screen::rowsReshaped, this, &RowColumn::placeRows);
    connect(m_screen, &Screen::rowsDue, this, &RowColumn::buildPendingRows);
    // Built just before the next frame, once the screen has been activated and perhaps scrolled.
    connect(m_scroller, SIGNAL(contentYChanged()), this, SLOT(shownPartChanged()));
    connect(m_scroller, SIGNAL(heightChanged()), this, SLOT(shownPartChanged()));
    connect(m_scroller, SIGNAL(movementEnded()), this, SLOT(takeOutShift()));
    // A screen reader is told of every row, and so needs them all.
    if (QAccessible::isActive())
        connect(window(), &QQuickWindow::frameSwapped, this, &RowColumn::buildAllRows,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    placeRows();
    // Before the first frame, where the screen knows where it opens; otherwise once it has been scrolled there.
    if (m_screen->findsPositionLater()) {
        polish();
    } else {
        // Once the screen around the column is complete and has its size: when the screen says they are due, in a
        // turn of their own, or by the frame that comes first, since placing the rows has asked for a polish.
        m_rowsPending = true;
        QMetaObject::invokeMethod(this, &RowColumn::buildPendingRows, Qt::QueuedConnection);
    }
}

void RowColumn::updatePolish()
{
    m_rowsPending = false;
    buildShownRows();
}

void RowColumn::shownPartChanged()
{
    polish();
}

void RowColumn::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() == oldGeometry.width())
        return;
    for (Slot &slot : m_slots) {
        if (slot.item)
            slot.item->setWidth(width());
        else
            slot.known = -1;
    }
}

/// In the column's coordinates. The screen follows the scroller, and knows where it will open before that.
QRectF RowColumn::shownPart() const
{
    return {0, m_screen->scrollPosition() - y(), width(), m_scroller->height()};
}

/// One at a time, since each row built may move the others.
void RowColumn::buildShownRows()
{
    if (!isComponentComplete())
        return;
    if (m_building) {
        m_buildAgain = true;
        return;
    }
    {
        const QScopedValueRollback building(m_building, true);
        do {
            m_buildAgain = false;
            if (const qsizetype next = nextShownRowToBuild(); next >= 0) {
                build(next);
                m_buildAgain = true;
            }
        } while (m_buildAgain);
    }
    takeOutShift();
}

void RowColumn::buildPendingRows()
{
    if (std::exchange(m_rowsPending, false))
        buildShownRows();
}

qsizetype RowColumn::nextShownRowToBuild() const
{
    const QRectF shown = shownPart();
    const qreal margin = lookAhead * shown.height();
    qreal top = m_shift;
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        const Slot &slot = m_slots[i];
        if (!slot.item && top < shown.bottom() + margin && top + slot.height > shown.top() - margin)
            return i;
        top += slot.height;
    }
    return -1;
}

void RowColumn::buildRowsDownTo(qreal bottom, bool all)
{
    const QScopedValueRollback building(m_building, true);
    qreal top = m_shift;
    for (qsizetype i = 0; i < m_slots.size() && top < bottom; ++i) {
        if (!m_slots[i].item && (all || m_slots[i].known < 0))
            build(i);
        top += m_slots[i].height;
    }
}

/// The rows that will be in view at `bottom` are built; those above them are built only to take their heights, and
/// let go again, so that a screen opened far down does not hold every row above its place.
void RowColumn::measureRowsDownTo(qreal bottom)
{
    const QScopedValueRollback building(m_building, true);
    const qreal shown = shownPart().height();
    const qreal kept = bottom - lookAhead * shown;
    qreal top = m_shift;
    for (qsizetype i = 0; i < m_slots.size() && top < bottom + shown; ++i) {
        Slot &slot = m_slots[i];
        if (!slot.item && slot.known < 0) {
            build(i);
            if (slot.known >= 0 && top + slot.height < kept)
                delete std::exchange(slot.item, nullptr);
        }
        top += slot.height;
    }
}

void RowColumn::build(qsizetype index)
{
    Presentable *row = m_screen->rows().at(index);
    QQuickItem *item = row->createItem(*this, {width(), -1});
    m_slots[index].item = item;
    // A screen reader and the focus chain go by the order of the items.
    const auto below =
        std::find_if(m_slots.cbegin() + index + 1, m_slots.cend(), [](const Slot &slot) { return slot.item; });
    if (below != m_slots.cend())
        item->stackBefore(below->item);
    // Not the active focus: that also comes back when the window does.
    connect(item, &QQuickItem::focusChanged, this, [this, item] {
        // What follows a row in use is built, for the keys that move the focus on.
        if (item->hasFocus())
            buildRowsDownTo(item->y() + item->height() + shownPart().height(), true);
        reportUse();
    });
    connect(row, &Presentable::used, this, &RowColumn::reportUse, Qt::UniqueConnection);
    connect(item, &QQuickItem::heightChanged, this, [this, index] { resize(index, m_slots[index].item->height()); });
    resize(index, item->height());
}

/// A row above the shown part moves those above it, so that what is in view stays where it is.
void RowColumn::resize(qsizetype index, qreal height)
{
    Slot &slot = m_slots[index];
    const qreal change = height - slot.height;
    qreal top = m_shift;
    for (qsizetype i = 0; i < index; ++i)
        top += m_slots[i].height;
    if (top + slot.height <= shownPart().top() && change != 0)
        m_shift -= change;
    slot.height = height;
    if (m_screen->rows().at(index)->isShown())
        slot.known = height;
    placeRows();
}

void RowColumn::placeRows()
{
    const qreal guess = guessedHeight();
    qreal top = m_shift;
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        Slot &slot = m_slots[i];
        if (slot.item)
            slot.item->setY(top);
        else if (!m_screen->rows().at(i)->isShown())
            slot.height = 0;
        else
            slot.height = slot.known >= 0 ? slot.known : guess;
        top += slot.height;
    }
    QList<qreal> heights;
    RowLayout known{width(), {}};
    for (const Slot &slot : std::as_const(m_slots)) {
        heights += slot.height;
        known.heights += slot.known;
    }
    m_screen->setRowHeights(heights, known);
    setImplicitHeight(top);
    // Rows that were out of view may have come into it.
    if (!m_building)
        polish();
}

/// Moves the rows and the scroller together, which shows the same.
void RowColumn::takeOutShift()
{
    if (m_shift == 0 || m_building || m_scroller->property("moving").toBool())
        return;
    const qreal shift = std::exchange(m_shift, 0);
    placeRows();
    m_scroller->setProperty("contentY", m_scroller->property("contentY").toReal() - shift);
}

/// Half as much again as the rows built so far, on average: a guess too low would end the page early for a wheel or a
/// flick, while one too high only shortens it once the last rows are built.
qreal RowColumn::guessedHeight() const
{
    qreal sum = 0;
    int counted = 0;
    for (const Slot &slot : m_slots) {
        if (slot.item && slot.height > 0) {
            sum += slot.height;
            ++counted;
        }
    }
    return counted > 0 ? 1.5 * sum / counted : 150;
}

void RowColumn::rememberHeights() const
{
    RowLayout remembered{width(), {}};
    for (const Slot &slot : m_slots)
        remembered.heights += slot.known;
    if (m_navigator)
        m_navigator->rowLayouts.insert(m_layoutKey, remembered);
}
