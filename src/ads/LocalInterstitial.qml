import QtQuick
import Nestaria.Ads
import Nestaria.Framework

Rectangle {
    id: root

    required property LocalAdService ads
    readonly property real step: ads.banner.height

    color: Theme.quiet

    Accessible.role: Accessible.Dialog
    Accessible.name: label.text

    PlainText {
        id: label
        anchors.centerIn: parent
        text: "Anzeige"
        font.family: Theme.fontFamily
        font.pixelSize: root.step / 2
        color: Theme.muted

        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Pressable {
        x: root.width - width - root.step / 5
        y: root.ads.banner.y + root.step / 5
        width: root.step
        height: width
        radius: width / 2
        control: root.ads.closeIcon

        Art {
            anchors.centerIn: parent
            width: root.step * 0.48
            height: width
            file: root.ads.closeIcon.file
        }
    }
}
