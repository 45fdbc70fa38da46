import QtQuick
import Nestaria.Ads
import Nestaria.Framework

Rectangle {
    id: root

    required property LocalAdService ads

    y: ads.banner.y
    width: ads.banner.width
    height: ads.banner.height
    visible: height > 0
    color: Theme.quiet

    PlainText {
        anchors.centerIn: parent
        text: "Anzeige"
        font.family: Theme.fontFamily
        font.pixelSize: Math.max(34, root.height / 4)
        font.hintingPreference: Font.PreferNoHinting
        color: Theme.muted

        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
