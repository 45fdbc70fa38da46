#pragma once

#include "framework/Spinners.h"
#include "framework/StyleSheet.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

/// One wheel of a spinner: turned by finger, mouse wheel or keys, by a tap on a neighbouring entry, or by a screen
/// reader through its value.
///
/// It draws its entries itself, into one picture. With a text item for each entry and a list view around them, the
/// three wheels of a date cost more to build than anything else on the start page.
class SpinnerWheel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpinnerList *list READ list WRITE setList NOTIFY listChanged REQUIRED FINAL)
    Q_PROPERTY(Style *style READ style WRITE setStyle NOTIFY styleChanged REQUIRED FINAL)
    /// The chosen entry as shown.
    Q_PROPERTY(QString text READ text NOTIFY valueChanged FINAL)
    /// The chosen entry's number, and the numbers of the first and the last; what a screen reader reads and sets.
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged FINAL)
    Q_PROPERTY(int minimumValue READ minimumValue NOTIFY rangeChanged FINAL)
    Q_PROPERTY(int maximumValue READ maximumValue NOTIFY rangeChanged FINAL)
    /// While a finger drags it or it glides on after a flick.
    Q_PROPERTY(bool moving READ isMoving NOTIFY movingChanged FINAL)
    /// The entry that stands in the band, with a fraction while the wheel turns.
    Q_PROPERTY(qreal position READ position NOTIFY positionChanged FINAL)

public:
    explicit SpinnerWheel(QQuickItem *parent = nullptr);
    ~SpinnerWheel() override;

    SpinnerList *list() const { return m_list; }
    void setList(SpinnerList *list);
    Style *style() const { return m_style; }
    void setStyle(Style *style);
    QString text() const { return m_list ? m_list->currentText() : QString(); }
    /// One below the minimum while nothing is chosen.
    int value() const { return minimumValue() + (m_list ? m_list->currentIndex() : -1); }
    void setValue(int value) { turn(value - this->value()); }
    int minimumValue() const { return m_list ? m_list->firstNumber() : 1; }
    int maximumValue() const { return minimumValue() + count() - 1; }
    bool isMoving() const { return m_dragging || m_glide.state() == QAbstractAnimation::Running; }
    qreal position() const { return m_position; }

    void turn(int steps);

signals:
    void listChanged();
    void styleChanged();
    void valueChanged();
    void rangeChanged();
    void movingChanged();
    void positionChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override { event->accept(); }
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override { mouseUngrabEvent(); }
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;

private:
    /// Has the picture drawn anew before the next frame. That frame is asked for here: asked for while the picture is
    /// drawn, in the frame's own polish, Qt's render loop would draw one more frame after it, with nothing new.
    void redraw();
    qreal pitch() const;
    int count() const { return m_list ? int(m_list->entries().size()) : 0; }
    void setPosition(qreal position);
    void setPressed(bool pressed);
    /// Chooses the entry in the band, as the user has turned it there.
    void chooseShown();
    void follow();
    void refill();
    void glide(qreal velocity);
    void endDrag(qreal velocity);
    /// The part of the wheel that its clip leaves in view.
    QRectF shownArea() const;

    QPointer<SpinnerList> m_list;
    QPointer<Style> m_style;
    qreal m_position = 0;
    QVariantAnimation m_glide;

    bool m_pressed = false;
    bool m_dragging = false;
    /// As with every other control, only a focus that came by keyboard is outlined.
    bool m_focusedByTap = false;
    qreal m_pressY = 0;
    qreal m_pressPosition = 0;
    qreal m_lastY = 0;
    /// In units per second.
    qreal m_velocity = 0;
    quint64 m_lastMoveTime = 0;
    qreal m_wheelTurned = 0;

    QImage m_picture;
    qreal m_pictureScale = 1;
    bool m_pictureChanged = false;
};
