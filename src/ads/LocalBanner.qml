import QtQuick
import Nestaria.Ads
import Nestaria.Framework

Rectangle {
    id: root

    required property LocalAdService ads
    required property Style style

    y: ads.banner.y
    width: ads.banner.width
    height: ads.banner.height
    visible: height > 0
    color: Theme.quiet

    PlainText {
        anchors.centerIn: parent
        text: "Anzeige"
        font: root.style.font
        color: Theme.muted

        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
