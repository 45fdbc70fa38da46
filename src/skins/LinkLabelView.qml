pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework

LabelView {
    id: root

    When {
        z: -1
        condition: root.model.takesTaps

        Pressable {
            y: (root.height - height) / 2
            width: root.width
            height: Math.max(root.height, Theme.minimumTapSize)
            control: root.model
        }
    }
}
