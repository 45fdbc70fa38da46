import QtQuick

Text {
    width: 390
    height: 780
    text: "Guten Abend"
}
