pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework
import Nestaria.Skins

Rectangle {
    id: root

    required property TabBar model
    readonly property TabbedViewNavigatorTabBarSkin skin: TabbedViewNavigatorTabBarSkin {}
    readonly property real iconSize: model.style.iconSize

    implicitHeight: iconSize * 13 / 6
    color: model.style.background

    Accessible.role: Accessible.PageTabList
    Accessible.name: "Bereiche"

    Rectangle {
        width: root.width
        height: Math.max(2, Theme.thinnestLine)
        color: Theme.hairline
    }

    Repeater {
        model: root.model.tabs

        Pressable {
            id: tab

            required property int index
            required property Icon modelData
            readonly property rect place: root.skin.tabRect(index, root.model.tabs.length,
                                                            Qt.size(root.width, root.height))
            readonly property color ink: checked ? Theme.berry : root.model.style.color

            x: place.x
            width: place.width
            height: place.height
            control: modelData
            highlight: "transparent"
            Accessible.selected: checked

            Art {
                id: pill
                x: Math.round((tab.width - width) / 4) * 2
                y: root.iconSize * 5 / 24
                width: root.iconSize * 2
                height: root.iconSize * 5 / 4
                file: root.skin.tabSkin(tab.index).art(tab.containsPress, tab.checked)
            }

            Art {
                anchors.centerIn: pill
                width: root.iconSize
                height: width
                file: tab.modelData.file
                color: tab.ink
            }

            PlainText {
                anchors.horizontalCenter: pill.horizontalCenter
                y: pill.y + pill.height + 4
                text: tab.modelData.name
                font: tab.checked ? root.model.style.boldFont : root.model.style.font
                color: tab.ink
            }
        }
    }
}
