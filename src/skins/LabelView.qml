import QtQuick
import Nestaria.Framework

PlainText {
    required property Label model
    // Qt puts all of a line's extra height below it.
    readonly property real halfLeading: Math.round((model.style.lineHeight - model.style.fontSize) / 2)

    topPadding: model.topInset + halfLeading
    bottomPadding: -halfLeading
    leftPadding: model.leftInset
    text: model.textFor(width)
    font: model.font
    color: model.color
    lineHeight: model.style.lineHeight
    lineHeightMode: Text.FixedHeight
    wrapMode: Text.Wrap

    Accessible.role: model.role
    Accessible.name: model.name
    Accessible.ignored: !model.spoken
}
