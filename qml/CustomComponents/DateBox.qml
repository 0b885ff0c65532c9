// A white box that shows a picked date; a click anywhere on it asks for a date.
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
        font.pixelSize: 17
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    MouseArea {
        anchors.fill: parent
        onClicked: parent.clicked()
    }
}
