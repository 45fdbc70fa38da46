import QtQuick
import Nestaria.Framework

// Takes the taps of a control, by finger, mouse, keyboard or screen reader, and shows that it is pressed.
TapArea {
    id: root

    required property Control control
    property color highlight: Theme.pressed
    property color focusColor: Theme.berry
    property real radius: 12
    readonly property bool checked: control.checked
    property bool focusedByTap: false

    function activate(byTap: bool) {
        // Taking the focus makes an input hand over the word it is still composing.
        focusedByTap = byTap
        forceActiveFocus()
        control.tap()
    }

    activeFocusOnTab: true
    cursorShape: Qt.PointingHandCursor

    Accessible.role: control.role
    Accessible.name: control.name
    Accessible.checkable: control.checkable
    Accessible.checked: checked
    Accessible.onPressAction: activate(true)
    Accessible.onToggleAction: activate(true)

    Keys.onSpacePressed: event => { if (!event.isAutoRepeat) activate(false) }
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) activate(false) }
    onTapped: activate(true)
    // A focus that only pauses, behind another app or an overlay, is still the tap's.
    onActiveFocusChanged: if (!activeFocus && enabled && Window.active) focusedByTap = false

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
