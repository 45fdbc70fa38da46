#pragma once

#include "framework/Screen.h"

/// Shows a screen's rows from top to bottom. Only those in view are built for the first frame; the others follow as
/// soon as that is drawn, or earlier if the screen is to be scrolled.
class RowColumn : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Screen *screen MEMBER m_screen NOTIFY screenChanged REQUIRED FINAL)

public:
    /// What must be in view of the row that has the focus: all of it, or the text cursor if the row is higher than
    /// `room`. Empty if no row has the focus.
    Q_INVOKABLE QRectF focusArea(qreal room) const;
    /// Reports the row in use again, if that is an input.
    Q_INVOKABLE void followTyping();

signals:
    /// The screen is read once, when the column is completed.
    void screenChanged();
    /// The user has moved the focus to a row, or types in it.
    void rowInUse();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    bool isTyping() const;
    void reportUse();
    void buildRowsDownTo(qreal bottom);
    void buildAllRows();
    void placeRows();

    Screen *m_screen = nullptr;
    QList<QQuickItem *> m_items;
};
