#pragma once

#include "framework/Screen.h"

/// Shows a screen's rows from top to bottom. Only those in view are built for the first frame; the others follow as
/// soon as that is drawn, or earlier if the screen is to be scrolled.
class RowColumn : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Screen *screen MEMBER m_screen NOTIFY screenChanged REQUIRED FINAL)

signals:
    /// The screen is read once, when the column is completed.
    void screenChanged();
    /// A row has got the focus, or the user types in it.
    void rowInUse(QQuickItem *row);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void buildRowsDownTo(qreal bottom);
    void buildAllRows();
    void placeRows();

    Screen *m_screen = nullptr;
    QList<QQuickItem *> m_items;
};
