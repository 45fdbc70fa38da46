import QtQuick
import Nestaria.Framework

// A compiled-in SVG file, stretched to the item's size and sharp at any density.
Image {
    property string file
    property color color: Theme.berry

    source: ArtRequest.source(file, color)
    sourceSize: ArtRequest.size(width, height)
}
