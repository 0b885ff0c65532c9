// A white box that shows a picked date; a click anywhere on it asks for a date.
// The date is drawn in the interface's own face: in the platform's default face
// (DejaVu Sans, for one) a date at 17 pixels is wider than the box.
import QtQuick 2.7
import QtQuick.Controls 2.0

Rectangle {
    property alias text: dateLabel.text
    property alias labelName: dateLabel.objectName

    signal clicked()

    y: 17
    width: 100
    height: 40
    color: "white"
    radius: 10
    border.width: 1
    border.color: "lightgrey"

    Label {
        id: dateLabel
        x: 8
        y: 3
        width: 180
        height: 36
        color: "#2EA2EC"
        font.family: robotoRegular.name
        font.pixelSize: 17
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    FontLoader {
        id: robotoRegular
        source: "../assets/Fonts/roboto.regular.ttf"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: parent.clicked()
    }
}
