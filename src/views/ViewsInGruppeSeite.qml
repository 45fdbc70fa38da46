import QtQuick
import Nestaria.Framework
import Nestaria.Views

Item {
    id: root

    required property ViewsInGruppe model
    readonly property real rand: model.textMargin(width)

    Presenter {
        id: actionBar
        z: 1
        width: root.width
        model: root.model.actionBar
    }

    Presenter {
        id: suchText

        readonly property real padding: Math.round(height / 7) * 2

        x: root.rand
        y: actionBar.height + padding
        width: root.width - 2 * x
        model: root.model.suchText
    }

    ScreenScroller {
        id: angezeigteListe
        y: suchText.y + suchText.height + suchText.padding / 2
        width: root.width
        height: root.height - y
        screen: root.model

        Accessible.role: Accessible.List
        Accessible.name: root.model.actionBar.name
    }

    Presenter {
        x: root.rand
        y: angezeigteListe.y + suchText.padding
        width: root.width - 2 * x
        model: root.model.leerHinweis
    }
}
