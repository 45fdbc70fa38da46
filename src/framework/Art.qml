import QtQuick
import Nestaria.Framework

// A compiled-in SVG file, stretched to the item's size and sharp at any density.
Image {
    property string file
    property color color: Theme.berry

    source: file ? "image://art/" + String(color).slice(-6) + "/" + file : ""
    sourceSize: Qt.size(width, height) // qmllint disable type
}
