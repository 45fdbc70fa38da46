import QtQuick
import Nestaria.Framework

// Takes the taps of a control, by finger, mouse, keyboard or screen reader, and shows that it is pressed.
MouseArea {
    id: root

    required property Control control
    property color highlight: Theme.pressed
    property color focusColor: Theme.berry
    property real radius: 12
    readonly property bool checked: control.checked
    property bool focusedByTap: false

    activeFocusOnTab: true
    cursorShape: Qt.PointingHandCursor

    Accessible.role: control.role
    Accessible.name: control.name
    Accessible.checkable: control.checkable
    Accessible.checked: checked
    Accessible.onPressAction: control.tap()
    Accessible.onToggleAction: control.tap()

    Keys.onSpacePressed: control.tap()
    Keys.onReturnPressed: control.tap()

    onActiveFocusChanged: if (!activeFocus) focusedByTap = false
    onClicked: {
        // Taking the focus makes an input hand over the word it is still composing.
        focusedByTap = true
        forceActiveFocus()
        control.tap()
    }

    Rectangle {
        z: -1
        width: root.width
        height: root.height
        radius: root.radius
        visible: root.containsPress || (root.activeFocus && !root.focusedByTap)
        color: root.containsPress ? root.highlight : "transparent"
        border.width: root.containsPress ? 0 : 4
        border.color: root.focusColor
    }
}
