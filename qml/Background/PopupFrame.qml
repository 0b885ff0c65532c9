// Shared body of the two popup frames: a modal full-window layer with a titled
// dialog box and a close cross. The frames decide what the cross closes.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4

Rectangle {
    id: outerpopup

    property alias title: label.text
    property alias titleLabel: label.text
    property alias crossimage: image.visible
    property alias popupheight: popup.height
    property alias popupwidth: popup.width
    property alias popx: popup.x
    property alias popy: popup.y

    signal crossClicked()

    x: 0
    y: 0
    width: 1366
    height: 704
    color: "#1F2D36"

    // Swallows every click that the content does not take; focus leaves the fields.
    MouseArea {
        anchors.fill: parent
        onClicked: popup.forceActiveFocus()
    }

    Rectangle {
        id: popup
        x: 382
        y: 150
        width: 600
        height: 472
        color: "#F6F7F7"
        radius: 14
        clip: true

        FontLoader {
            id: robotoMedium1
            source: "../assets/Fonts/roboto.medium.ttf"
        }

        Label {
            id: label
            x: 20
            y: 20
            width: 156
            height: 26
            color: "#344550"
            font.family: robotoMedium1.name
            font.weight: Font.Medium
            font.pointSize: 16
            wrapMode: Text.NoWrap
            elide: Text.ElideNone
            textFormat: Text.PlainText
        }

        Image {
            id: image
            objectName: "frameCross"
            x: 556
            y: 14
            width: 32
            height: 32
            source: "../assets/Icons_Misc/Icon_CloseWindow.png"

            MouseArea {
                anchors.fill: parent
                onClicked: outerpopup.crossClicked()
            }
        }
    }
}
