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
        // On a whole pixel, which keeps thin outlines even.
        x: Math.round((root.rand + root.model.links) / Theme.thinnestLine) * Theme.thinnestLine
        y: root.model.oben
        width: root.width - 2 * x + root.model.links - root.model.rechts
        group: root.model.hGruppe
    }
}
