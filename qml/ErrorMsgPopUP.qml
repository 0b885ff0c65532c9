// Printer error: tells the user that a print run could not reach the printer. Its own
// close cross hides it.
import QtQuick 2.7
import "Background"

PopupBackground {
    title: "Error"
    crossimage: false

    FontLoader {
        id: robotoMedium1
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    Image {
        x: 921
        y: 175
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    Rectangle {
        id: rectangle1
        x: 453
        y: 281
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: text1
            objectName: "message"
            x: 35
            y: 80
            width: 390
            height: 40
            text: qsTr("Printer is not Connected") + ls.translatedText + "!"
            color: colors.arsenicColor
            font.family: robotoMedium1.name
            font.weight: Font.Medium
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "closeArea"
        x: 909
        y: 164
        width: 56
        height: 54
        onClicked: hideSinglePopup(errorMsgPopUP)
    }
}
