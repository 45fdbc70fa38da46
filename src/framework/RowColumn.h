#pragma once

#include "framework/Screen.h"

#include <QPointer>

class TabNavigator;

/// Shows a screen's rows from top to bottom inside its scroller. A row is built when it comes near the part that
/// the scroller shows; until then it takes the height it had when last shown at this width, or a guess. When a
/// guessed row above the shown part turns out higher or lower, the rows above it move instead of those in view, and
/// the scroller takes out the difference once it stands still.
class RowColumn : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Screen *screen MEMBER m_screen NOTIFY screenChanged REQUIRED FINAL)
    Q_PROPERTY(QQuickItem *scroller MEMBER m_scroller NOTIFY screenChanged REQUIRED FINAL)

public:
    ~RowColumn() override;

    /// What must be in view of the row that has the focus: all of it, or the text cursor if the row is higher than
    /// `room`. Empty if no row has the focus.
    Q_INVOKABLE QRectF focusArea(qreal room) const;
    /// Reports the row in use again, if that is an input.
    Q_INVOKABLE void followTyping();
    /// As a screen reader needs them.
    void buildAllRows() { buildRowsDownTo(qInf(), true); }

signals:
    /// The screen and scroller are read once, when the column is completed.
    void screenChanged();
    /// The user has moved the focus to a row, or types in it.
    void rowInUse();

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private slots:
    void shownPartChanged();
    void takeOutShift();

private:
    struct Slot {
        QQuickItem *item = nullptr;
        qreal height = 0;
        qreal known = -1; ///< the height when shown, once built or remembered from the last time; negative before
    };

    bool isTyping() const;
    void reportUse();
    QRectF shownPart() const;
    void buildShownRows();
    void buildPendingRows();
    qsizetype nextShownRowToBuild() const;
    /// With `all`, also the rows whose height is remembered.
    void buildRowsDownTo(qreal bottom, bool all);
    void measureRowsDownTo(qreal bottom);
    void build(qsizetype index);
    void resize(qsizetype index, qreal height);
    void placeRows();
    qreal guessedHeight() const;
    void rememberHeights() const;

    Screen *m_screen = nullptr;
    QQuickItem *m_scroller = nullptr;
    QList<Slot> m_slots;
    QString m_layoutKey;
    QPointer<TabNavigator> m_navigator; ///< may go first, with the app
    /// Where the first row begins: above zero while the rows above the shown part were guessed too low, below while
    /// too high.
    qreal m_shift = 0;
    bool m_rowsPending = false;
    bool m_building = false;
    bool m_buildAgain = false;
};
