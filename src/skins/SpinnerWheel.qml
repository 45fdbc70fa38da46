pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework

// One wheel: turned by finger, mouse wheel or arrow keys, or by a tap on a neighbouring entry.
Item {
    id: root

    required property SpinnerList list
    required property Style style
    readonly property real pitch: Math.round(style.fontSize * 1.55)
    readonly property string value: list.currentText

    function turn(steps: int) {
        list.choose(list.currentIndex + steps)
    }

    activeFocusOnTab: true

    Accessible.role: Accessible.SpinBox
    Accessible.name: list.name
    Accessible.description: value
    Accessible.onIncreaseAction: turn(1)
    Accessible.onDecreaseAction: turn(-1)
    Keys.onDownPressed: turn(1)
    Keys.onUpPressed: turn(-1)

    ListView {
        id: wheel

        // New entries make the view start at its first one, which is nobody's choice.
        property bool refilling: false

        function refill() {
            refilling = true
            cancelFlick()
            model = root.list.entries
            follow()
            refilling = false
        }

        // Only the user's turning reaches the list; everything else leads the other way.
        function follow() {
            if (!moving || refilling)
                positionViewAtIndex(Math.max(0, root.list.currentIndex), ListView.SnapPosition)
        }

        // A list view lays its entries out at the top when it gets its model. Until the wheel has been placed at the
        // chosen entry it shows none, so that only those around that one are built.
        property bool placed: false

        width: root.width
        height: root.height
        displayMarginBeginning: placed ? 0 : -height
        displayMarginEnd: placed ? 0 : -height
        cacheBuffer: 0
        keyNavigationEnabled: false
        snapMode: ListView.SnapToItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 0
        preferredHighlightBegin: (height - root.pitch) / 2
        preferredHighlightEnd: (height + root.pitch) / 2
        // A view that rests at its very end would hand the drag on to the page.
        topMargin: 1
        bottomMargin: 1
        flickDeceleration: 3000

        onCurrentIndexChanged: if (moving && !refilling) root.list.choose(currentIndex)
        onMovementEnded: if (!refilling) root.list.choose(currentIndex)
        Component.onCompleted: {
            refill()
            placed = true
            forceLayout()
        }

        delegate: PlainText {
            required property int index
            required property string modelData
            readonly property bool selected: index === root.list.currentIndex

            width: wheel.width
            height: root.pitch
            text: modelData
            font: selected ? root.style.boldFont : root.style.font
            color: selected ? root.style.color : Theme.muted
            scale: selected ? 1 : 0.82
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        TapArea {
            id: face
            parent: wheel.contentItem
            y: wheel.contentY
            width: wheel.width
            height: wheel.height
            onTapped: place => root.list.choose(wheel.indexAt(place.x, y + place.y))

            MouseArea {
                property real turned: 0

                anchors.fill: parent
                acceptedButtons: Qt.NoButton
                onWheel: event => {
                    turned -= event.angleDelta.y / 120
                    root.turn(Math.trunc(turned))
                    turned %= 1
                }
            }

            Rectangle {
                anchors.fill: parent
                visible: face.containsPress || root.activeFocus
                color: Theme.pressed
            }
        }
    }

    Connections {
        target: root.list

        function onEntriesChanged() {
            wheel.refill()
        }

        function onCurrentChanged() {
            wheel.follow()
        }
    }
}
