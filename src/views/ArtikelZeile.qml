pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework
import Nestaria.Views

FocusScope {
    id: root

    required property StandardViewInnerClass0 model
    readonly property real rand: model.seitenRand(width)

    visible: model.sichtbar
    height: model.sichtbar ? hGruppe.y + hGruppe.height + model.unten : 0

    // Beneath the controls, so that one with taps of its own acts alone.
    When {
        condition: root.model.ganzeZeile !== null

        Pressable {
            y: root.height - height
            width: root.width
            height: hGruppe.height + 2 * root.model.unten
            control: root.model.ganzeZeile
            radius: 0
        }
    }

    ControlRow {
        id: hGruppe
        x: root.rand + root.model.links
        y: root.model.oben
        width: root.width - x - root.rand - root.model.rechts
        group: root.model.hGruppe
    }
}
