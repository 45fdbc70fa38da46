pragma ComponentBehavior: Bound
import QtQuick
import Nestaria.Framework
import Nestaria.Skins

FocusScope {
    id: root

    required property TextField model
    readonly property TextAreaSkinIOS7 skin: TextAreaSkinIOS7 {}
    readonly property real inset: Math.round(model.style.fontSize * 0.55)
    readonly property real topInset: Math.round(model.style.fontSize * 0.4)
    property bool empty: model.text === ""

    implicitHeight: model.height

    Rectangle {
        anchors.fill: parent
        anchors.margins: root.skin.layoutBorderSize
        radius: root.skin.layoutCornerEllipseSize / 2
        color: Theme.field
        border.width: Math.max(2, Theme.thinnestLine) * (root.activeFocus ? 2 : 1)
        border.color: root.activeFocus ? Theme.berry : Theme.border
    }

    PlainText {
        x: root.inset
        y: root.model.multiline ? root.topInset : 0
        width: root.width - 2 * x
        height: root.height - 2 * y
        visible: root.empty
        text: root.model.name
        font: root.model.style.font
        color: Theme.muted
        lineHeight: root.model.multiline ? root.model.style.lineSpacing : 1
        fontSizeMode: Text.Fit
        wrapMode: root.model.multiline ? Text.WordWrap : Text.NoWrap
        verticalAlignment: root.model.multiline ? Text.AlignTop : Text.AlignVCenter
    }

    When {
        condition: !root.model.multiline

        LineEditor {
            width: root.width
            height: root.height
            inset: root.inset
            field: root.model
            onEmptyChanged: root.empty = empty
        }
    }

    When {
        condition: root.model.multiline

        AreaEditor {
            y: 4
            width: root.width
            height: root.height - 2 * y
            inset: root.inset
            topInset: root.topInset - y
            field: root.model
            onEmptyChanged: root.empty = empty
        }
    }
}
