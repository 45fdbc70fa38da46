import QtQuick
import Nestaria.Framework

// Scrolls vertically, by finger and by wheel, as long as its content is higher than itself.
Flickable {
    id: root

    readonly property real overflow: Math.max(0, contentHeight - height)

    function scrollTo(position: real) {
        cancelFlick()
        contentY = Math.max(0, Math.min(position, overflow))
    }

    // Scrolls the least distance that shows this part of the content.
    function reveal(top: real, size: real) {
        if (top + size > contentY + height)
            scrollTo(top + size - height)
        else if (top < contentY)
            scrollTo(top)
    }

    clip: true
    interactive: overflow > 0
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    maximumFlickVelocity: 12000
    flickDeceleration: 4000

    MouseArea {
        // While the wheel keeps turning it stays with this scroller, whatever passes under the pointer.
        z: turning.running ? 1 : -1
        y: root.contentY
        width: root.width
        height: root.height
        visible: root.interactive
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            turning.restart()
            root.scrollTo(root.contentY - 1.2 * wheel.angleDelta.y)
        }
    }

    Timer {
        id: turning
        interval: 500
    }

    Rectangle {
        parent: root
        x: root.width - 12
        y: root.visibleArea.yPosition * (root.height - 40)
        width: 6
        height: root.visibleArea.heightRatio * (root.height - 40) + 40
        radius: 3
        color: Theme.border
        visible: root.moving || turning.running
    }
}
