import QtQuick
import Nestaria.Framework

// Covers an editor until it has the focus, so that a drag which begins there scrolls and opens no keyboard.
TapArea {
    id: root

    required property Item editor

    // Where in the editor the user has tapped.
    signal chosen(point place)

    visible: !editor.activeFocus
    cursorShape: Qt.IBeamCursor
    onTapped: place => {
        chosen(mapToItem(editor, place.x, place.y))
        editor.forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        visible: root.containsPress
        color: Theme.pressed
    }
}
