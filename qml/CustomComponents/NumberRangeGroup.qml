// The two record-number boxes of the export and print dialogs, "to" between them:
// the user types the number of the first log into the left box and that of the last
// into the right one. The boxes keep what was typed.
import QtQuick 2.7

Rectangle {
    property alias separator: label4.text
    property alias fromNumber: toNoTextInput.text
    property alias toNumber: noTextInput.text

    width: 305
    height: 60
    color: "transparent"

    ChoiceLabel {
        id: label4
        x: 98
        y: 21
    }

    Rectangle {
        id: rectangle1
        x: 0
        y: 12
        width: 80
        height: 40
        color: "#ffffff"
        radius: 10
        border.width: 1
        border.color: "lightgrey"

        TextInput {
            id: toNoTextInput
            objectName: "toNoTextInput"
            x: 16
            y: 2
            width: 80
            height: 36
            color: "black"
            font.pixelSize: 20
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: rectangle2
        x: 128
        y: 12
        width: 80
        height: 40
        color: "#ffffff"
        radius: 10
        border.width: 1
        border.color: "lightgrey"

        TextInput {
            id: noTextInput
            objectName: "noTextInput"
            x: 16
            y: 2
            width: 80
            height: 36
            color: "black"
            font.pixelSize: 20
            verticalAlignment: Text.AlignVCenter
        }
    }
}
