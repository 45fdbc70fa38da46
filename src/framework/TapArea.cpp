#include "framework/TapArea.h"

void TapArea::setCursorShape(int shape)
{
    setCursor(Qt::CursorShape(shape));
    emit cursorShapeChanged();
}

void TapArea::mouseReleaseEvent(QMouseEvent *event)
{
    const bool isTap = m_containsPress && contains(event->position());
    setContainsPress(false);
    if (isTap)
        emit tapped(event->position());
}

void TapArea::setContainsPress(bool pressed)
{
    if (std::exchange(m_containsPress, pressed) != pressed)
        emit containsPressChanged();
}
