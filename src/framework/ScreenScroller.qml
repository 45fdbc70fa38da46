import QtQuick
import Nestaria.Framework

// A screen's rows. Tells the screen its position and keeps the row with the focus in view.
Scroller {
    id: root

    required property AppScreen screen
    property real topPadding
    property real bottomPadding
    property Item focusedRow

    function revealFocusedRow() {
        if (focusedRow && focusedRow.activeFocus)
            reveal(column.y + focusedRow.y, focusedRow.height)
    }

    contentHeight: topPadding + column.height + bottomPadding
    onContentYChanged: screen.scrollPosition = contentY
    onOverflowChanged: revealFocusedRow()

    RowColumn {
        id: column
        y: root.topPadding
        width: root.width
        screen: root.screen
        onRowInUse: row => {
            root.focusedRow = row
            root.revealFocusedRow()
        }
    }

    Connections {
        target: root.screen

        function onScrollRequested(position: real) {
            root.scrollTo(position)
            root.screen.scrollPosition = root.contentY
        }
    }
}
