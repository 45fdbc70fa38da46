import QtQuick
import Nestaria.Framework

// A screen's column of rows. Tells the screen its position and keeps the row with the focus in view.
Scroller {
    id: root

    required property AppScreen screen
    default property alias rows: column.data
    property alias topPadding: column.topPadding
    property alias bottomPadding: column.bottomPadding
    readonly property real sideMargin: screen.sideMargin(width)
    property Item focusedRow

    function keepInView(row: Item) {
        focusedRow = row
        revealFocusedRow()
    }

    function revealFocusedRow() {
        if (focusedRow && focusedRow.activeFocus)
            reveal(focusedRow.y, focusedRow.height)
    }

    contentHeight: column.height
    onContentYChanged: screen.scrollPosition = contentY
    onHeightChanged: revealFocusedRow()

    data: [
        Column {
            id: column
            parent: root.contentItem
            width: root.width
            onPositioningComplete: root.revealFocusedRow()
        },
        Connections {
            target: root.screen

            function onScrollRequested(position: real) {
                column.forceLayout()
                root.scrollTo(position)
                root.screen.scrollPosition = root.contentY
            }
        }
    ]
}
