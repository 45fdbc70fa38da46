pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework
import Nestaria.Views

FocusScope {
    id: root

    required property StandardViewInnerClass0 modelData
    required property real seitenRand
    readonly property real rand: modelData.randlos ? 0 : seitenRand

    // The user works in this row, so it should be in view.
    signal gebraucht

    visible: modelData.sichtbar
    height: modelData.sichtbar ? hGruppe.y + hGruppe.height + modelData.unten : 0
    onActiveFocusChanged: if (activeFocus) gebraucht()
    Component.onCompleted: modelData.getippt.connect(root.gebraucht)

    // Beneath the controls, so that one with taps of its own acts alone.
    When {
        condition: root.modelData.ganzeZeile !== null

        Pressable {
            y: root.height - height
            width: root.width
            height: hGruppe.height + 2 * root.modelData.unten
            control: root.modelData.ganzeZeile
            radius: 0
        }
    }

    ControlRow {
        id: hGruppe
        x: root.rand + root.modelData.links
        y: root.modelData.oben
        width: root.width - x - root.rand - root.modelData.rechts
        group: root.modelData.hGruppe
    }
}
