pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework

// One group of a title bar: icons side by side, each in a tap area as high as the bar.
Item {
    id: root

    required property rect place
    required property var icons
    required property Style style
    readonly property real slotWidth: style.iconSize * 11 / 6

    x: place.x
    y: place.y
    height: place.height
    implicitWidth: icons.length * slotWidth

    Repeater {
        model: root.icons

        Pressable {
            id: slot

            required property int index
            required property Icon modelData

            x: index * root.slotWidth
            width: root.slotWidth
            height: root.height
            control: modelData
            highlight: Theme.pressedOnBerry
            focusColor: root.style.color

            Art {
                anchors.centerIn: parent
                width: slot.modelData.size
                height: width
                file: slot.modelData.file
                color: root.style.color
            }
        }
    }
}
