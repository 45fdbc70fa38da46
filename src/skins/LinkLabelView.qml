import QtQuick
import Nestaria.Framework

LabelView {
    id: root

    Pressable {
        z: -1
        anchors.centerIn: parent
        width: root.width
        height: Math.max(root.height, Theme.minimumTapSize)
        visible: root.model.takesTaps
        control: root.model
    }
}
