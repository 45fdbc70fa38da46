pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework

// An icon of a row, centred on the height of the row's first line.
Item {
    id: root

    required property Icon model

    implicitHeight: model.height

    When {
        condition: root.model.takesTaps

        Pressable {
            x: (root.width - width) / 2
            y: (root.height - height) / 2
            width: Math.max(root.width, Theme.minimumTapSize)
            height: Math.max(root.height, Theme.minimumTapSize)
            control: root.model
        }
    }

    Art {
        anchors.centerIn: parent
        width: root.model.size
        height: width
        file: root.model.file
        color: root.model.style.color
    }
}
