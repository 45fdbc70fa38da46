#pragma once

#include <QCursor>
#include <QQuickItem>

/// Reports every tap that ends inside it and that no scroller has taken for a drag.
/// In Qt 6.4 a MouseArea loses a finger's quick second tap and stays pressed.
class TapArea : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool containsPress MEMBER m_containsPress NOTIFY containsPressChanged FINAL)
    Q_PROPERTY(int cursorShape READ cursorShape WRITE setCursorShape NOTIFY cursorShapeChanged FINAL)

public:
    TapArea() { setAcceptedMouseButtons(Qt::LeftButton); }

    int cursorShape() const { return cursor().shape(); }
    void setCursorShape(int shape);

signals:
    void tapped(QPointF place);
    void containsPressChanged();
    void cursorShapeChanged();

protected:
    void mousePressEvent(QMouseEvent *) override { setContainsPress(true); }
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent *event) override { setContainsPress(contains(event->position())); }
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override { setContainsPress(false); }
    void touchUngrabEvent() override { setContainsPress(false); }

private:
    void setContainsPress(bool pressed);

    bool m_containsPress = false;
};
