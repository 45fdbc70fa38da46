import QtQuick
import Nestaria.Framework
import Nestaria.Skins

Pressable {
    id: root

    required property Button model
    readonly property ButtonSkin skin: ButtonSkin {}
    readonly property rect fill: skin.fillRect(Qt.size(width, height))
    readonly property rect content: skin.labelRect(Qt.size(width, height))

    implicitHeight: Math.max(model.height, skin.measure(Qt.size(0, label.implicitHeight)).height)
    control: model
    radius: skin.cornerRadius
    highlight: "transparent"
    focusColor: model.style.color

    Rectangle {
        z: -2
        x: root.fill.x
        y: root.fill.y
        width: root.fill.width
        height: root.fill.height
        radius: root.radius
        color: root.model.style.chromeColor
    }

    Art {
        width: root.width
        height: root.height
        file: root.skin.getBorderClassForCurrentState(root.containsPress)
    }

    TitleDisplayComponent {
        id: label
        x: root.content.x
        y: root.content.y
        width: root.content.width
        height: root.content.height
        text: root.model.name
        style: root.model.style
        textAlign: Text.AlignHCenter
        spoken: false
    }
}
