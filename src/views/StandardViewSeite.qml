import QtQuick
import Nestaria.Framework
import Nestaria.Views

Item {
    id: root

    required property StandardView model

    Presenter {
        id: actionBar
        z: 1
        width: root.width
        model: root.model.actionBar
    }

    ScreenScroller {
        y: actionBar.height
        width: root.width
        height: root.height - y
        screen: root.model
        topPadding: root.model.abstandOben
        bottomPadding: 30
    }
}
