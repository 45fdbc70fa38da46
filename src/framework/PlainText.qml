import QtQuick

// Text would otherwise take markup for rich text, which can load remote images.
Text {
    textFormat: Text.PlainText
}
