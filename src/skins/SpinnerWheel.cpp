#include "skins/SpinnerWheel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QStyleHints>

#include <cmath>

namespace {

constexpr qreal neighbourScale = 0.82;
/// Units per second, and per second squared.
constexpr qreal fastestFlick = 2500;
constexpr qreal slowestFlick = 100;
constexpr qreal deceleration = 3000;
/// A finger that rested this long before it let go has not flicked.
constexpr quint64 flickWindowMs = 100;

} // namespace

SpinnerWheel::SpinnerWheel(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setActiveFocusOnTab(true);
    // Slowing down evenly.
    m_glide.setEasingCurve(QEasingCurve::OutQuad);
    connect(&m_glide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        setPosition(value.toReal());
        // The wheel's end stops it at whatever speed it has.
        if (m_position != value.toReal())
            m_glide.stop();
        chooseShown();
    });
    connect(&m_glide, &QVariantAnimation::stateChanged, this, &SpinnerWheel::movingChanged);
}

SpinnerWheel::~SpinnerWheel()
{
    // A glide that is stopped by its destruction reports nothing to a wheel that is going.
    disconnect(&m_glide, nullptr, this, nullptr);
}

void SpinnerWheel::setList(SpinnerList *list)
{
    if (m_list == list)
        return;
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    if (list) {
        connect(list, &SpinnerList::entriesChanged, this, &SpinnerWheel::refill);
        connect(list, &SpinnerList::currentChanged, this, &SpinnerWheel::follow);
        connect(list, &SpinnerList::currentChanged, this, &SpinnerWheel::valueChanged);
    }
    refill();
    emit listChanged();
    emit valueChanged();
}

void SpinnerWheel::setStyle(Style *style)
{
    if (std::exchange(m_style, style) == style)
        return;
    redraw();
    emit styleChanged();
}

void SpinnerWheel::turn(int steps)
{
    if (!m_list)
        return;
    m_glide.stop();
    m_list->choose(m_list->currentIndex() + steps);
    // Also where there is no entry to turn to, the wheel comes to rest on its own.
    follow();
}

void SpinnerWheel::redraw()
{
    polish();
    update();
}

qreal SpinnerWheel::pitch() const
{
    return m_style ? qRound(m_style->fontSize * 1.55) : 1;
}

void SpinnerWheel::setPosition(qreal position)
{
    position = std::clamp(position, 0.0, std::max(0, count() - 1) * 1.0);
    if (std::exchange(m_position, position) == position)
        return;
    redraw();
    emit positionChanged();
}

void SpinnerWheel::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        redraw();
}

void SpinnerWheel::chooseShown()
{
    const int shown = qRound(m_position);
    if (m_list && shown != m_list->currentIndex())
        m_list->choose(shown);
}

/// Only the user's turning reaches the list; everything else leads the other way.
void SpinnerWheel::follow()
{
    if (!isMoving())
        setPosition(std::max(0, m_list->currentIndex()));
    // The chosen entry is drawn in bold.
    redraw();
}

void SpinnerWheel::refill()
{
    m_glide.stop();
    setPosition(m_list ? std::max(0, m_list->currentIndex()) : 0);
    // A finger still on the wheel drags on from the entry now shown.
    m_pressPosition = m_position;
    m_pressY = m_lastY;
    redraw();
    emit rangeChanged();
}

/// Glides on at the speed that the finger had, in units per second, and slows down evenly to rest on the entry nearest
/// to where that leads, or runs into the wheel's end. A wheel let go without speed settles on the nearest entry.
void SpinnerWheel::glide(qreal velocity)
{
    // In entries.
    const qreal speed = std::clamp(velocity, -fastestFlick, fastestFlick) / pitch();
    const qreal slowing = deceleration / pitch();
    const qreal reach = std::abs(velocity) < slowestFlick ? 0 : std::copysign(speed * speed / (2 * slowing), speed);
    const qreal target = qRound(m_position + reach);
    const qreal distance = std::abs(target - m_position);
    if (distance < 1e-3) {
        setPosition(target);
        chooseShown();
        return;
    }
    // Off at the finger's speed where that carries it to the entry, or else as fast as it takes to come to rest there.
    const bool carried = reach != 0 && (target - m_position) * speed > 0;
    const qreal seconds = carried ? 2 * distance / std::abs(speed) : std::sqrt(2 * distance / slowing);
    m_glide.setStartValue(m_position);
    m_glide.setEndValue(target);
    m_glide.setDuration(std::max(1, qRound(1000 * seconds)));
    m_glide.start();
}

void SpinnerWheel::endDrag(qreal velocity)
{
    m_dragging = false;
    glide(velocity);
    emit movingChanged();
}

void SpinnerWheel::mousePressEvent(QMouseEvent *event)
{
    // Every vertical drag that starts here turns the wheel, also one at its end, and none scrolls the page.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    const bool gliding = isMoving();
    m_glide.stop();
    m_dragging = gliding;
    setPressed(!gliding);
    m_pressY = m_lastY = event->position().y();
    m_pressPosition = m_position;
    m_velocity = 0;
    m_lastMoveTime = event->timestamp();
    if (gliding)
        emit movingChanged();
}

void SpinnerWheel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed && !m_dragging)
        return;
    const qreal y = event->position().y();
    if (!m_dragging) {
        if (std::abs(y - m_pressY) < QGuiApplication::styleHints()->startDragDistance())
            return;
        m_dragging = true;
        m_pressY = y;
        setPressed(false);
        emit movingChanged();
    }
    m_lastY = y;
    // Qt's is in the window's pixels.
    m_velocity = event->point(0).velocity().y() / mapRectToScene({0, 0, 1, 1}).height();
    m_lastMoveTime = event->timestamp();
    setPosition(m_pressPosition - (y - m_pressY) / pitch());
    chooseShown();
}

void SpinnerWheel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool tapped = m_pressed && contains(event->position());
    setPressed(false);
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    if (m_dragging) {
        const bool rested = event->timestamp() - m_lastMoveTime > flickWindowMs;
        endDrag(rested ? 0 : -m_velocity);
    } else if (tapped && m_list) {
        // Like a tap on any control, but not a drag, which should not move the page to show the wheel's row.
        if (!std::exchange(m_focusedByTap, true))
            redraw();
        forceActiveFocus(Qt::MouseFocusReason);
        const qreal place = m_position + (event->position().y() - (height() - pitch()) / 2) / pitch();
        const int entry = int(std::floor(place));
        if (entry >= 0 && entry < count())
            m_list->choose(entry);
    }
}

void SpinnerWheel::mouseUngrabEvent()
{
    setPressed(false);
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    if (m_dragging)
        endDrag(0);
}

void SpinnerWheel::wheelEvent(QWheelEvent *event)
{
    m_wheelTurned -= event->angleDelta().y() / 120.0;
    const int steps = int(std::trunc(m_wheelTurned));
    m_wheelTurned -= steps;
    if (steps != 0)
        turn(steps);
}

void SpinnerWheel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Down)
        turn(1);
    else if (event->key() == Qt::Key_Up)
        turn(-1);
    else
        event->ignore();
}

void SpinnerWheel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        redraw();
}

void SpinnerWheel::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
        redraw();
}

void SpinnerWheel::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    redraw();
}

void SpinnerWheel::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    // A focus that only pauses, behind another window, is still the tap's.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_focusedByTap = false;
    redraw();
}

QRectF SpinnerWheel::shownArea() const
{
    for (const QQuickItem *item = parentItem(); item; item = item->parentItem()) {
        if (item->clip())
            return boundingRect() & mapRectFromItem(item, item->boundingRect());
    }
    return boundingRect();
}

/// Drawn in this thread, where the text's fonts are already at hand.
void SpinnerWheel::updatePolish()
{
    const qreal scale = window() ? mapRectToScene({0, 0, 1, 1}).width() * window()->effectiveDevicePixelRatio() : 1;
    const QSize pixels(qCeil(width() * scale), qCeil(height() * scale));
    m_pictureScale = scale;
    m_pictureChanged = true;
    if (pixels.isEmpty() || !m_style || !m_list) {
        m_picture = {};
        return;
    }
    // A new one: the scene graph may still hold the last.
    m_picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_picture.fill(Qt::transparent);

    QPainter painter(&m_picture);
    painter.scale(scale, scale);
    if (m_pressed)
        painter.fillRect(boundingRect(), Theme::pressed);
    const qreal p = pitch();
    // The entries that reach into the wheel, however little.
    const qreal reach = (height() + p) / 2 / p;
    const QStringList entries = m_list->entries();
    const int first = std::max(0, int(std::floor(m_position - reach)) + 1);
    const int last = std::min(int(entries.size()) - 1, int(std::ceil(m_position + reach)) - 1);
    for (int entry = first; entry <= last; ++entry) {
        const QRectF place(0, (height() - p) / 2 + (entry - m_position) * p, width(), p);
        const bool selected = entry == m_list->currentIndex();
        painter.save();
        if (!selected) {
            painter.translate(place.center());
            painter.scale(neighbourScale, neighbourScale);
            painter.translate(-place.center());
        }
        painter.setFont(selected ? m_style->boldFont() : m_style->font());
        painter.setPen(selected ? m_style->color : Theme::muted);
        painter.drawText(place, Qt::AlignCenter, entries.at(entry));
        painter.restore();
    }
    if (hasActiveFocus() && !m_focusedByTap) {
        // The outline of every focused control: 4 wide, with corners rounded by 12.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Theme::berry, 4));
        painter.drawRoundedRect(shownArea().adjusted(2, 2, -2, -2), 10, 10);
    }
}

QSGNode *SpinnerWheel::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (m_picture.isNull()) {
        delete node;
        return nullptr;
    }
    auto *picture = static_cast<QSGImageNode *>(node);
    if (!picture) {
        picture = window()->createImageNode();
        picture->setOwnsTexture(true);
        // The picture has the screen's own pixels; any filtering would only blur them.
        picture->setFiltering(QSGTexture::Nearest);
    }
    // A new node, as after the scene graph was lost, needs the picture as much as a new picture does.
    if (std::exchange(m_pictureChanged, false) || !node) {
        picture->setTexture(window()->createTextureFromImage(m_picture));
        picture->setRect({{}, QSizeF(m_picture.size()) / m_pictureScale});
    }
    return picture;
}
