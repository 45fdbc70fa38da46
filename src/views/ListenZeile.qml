import QtQuick
import Nestaria.Framework
import Nestaria.Skins
import Nestaria.Views

Pressable {
    id: root

    required property ViewsInGruppeInnerClass0 modelData
    required property real rand
    readonly property real luft: Math.round(modelData.style.fontSize / 2.6) + modelData.leerZeile

    height: titel.height + subtitel.height + 2 * luft + modelData.trennLinie
    visible: modelData.sichtbar
    control: modelData
    radius: 0
    onHeightChanged: modelData.zeilenHoehe = height

    Accessible.description: modelData.subtitel.name
    Accessible.selected: modelData.ausgewaehlt

    Rectangle {
        width: root.width
        height: root.height
        visible: root.modelData.ausgewaehlt
        color: Theme.quiet
        z: -2
    }

    LabelView {
        id: titel
        x: root.rand
        y: root.luft
        width: root.width - 2 * root.rand
        model: root.modelData.titelLabel
    }

    LabelView {
        id: subtitel
        x: root.rand
        y: titel.y + titel.height
        width: titel.width
        height: model.name === "" ? 0 : implicitHeight
        visible: model.name !== ""
        model: root.modelData.subtitel
    }

    Rectangle {
        x: root.rand
        y: root.height - height
        width: root.width - x
        height: Math.max(root.modelData.trennLinie, Theme.thinnestLine)
        color: Theme.hairline
    }
}
