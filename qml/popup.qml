// Sample dialog on the dialog frame, kept as a starting point for new popups.
import QtQuick 2.7
import QtQuick.Controls 2.0
import "Background"

PopupBackground {
    property alias image1: image1
    property alias button1: button1

    Rectangle {
        x: 90
        y: 133
        width: 600
        height: 472
        color: "transparent"

        Button {
            id: button1
            x: 490
            y: 72
            width: 60
            height: 60
            background: Rectangle {
                color: "transparent"
            }

            Image {
                id: image1
                x: 14
                y: 14
                width: 32
                height: 32
                source: "assets/Icons_Misc/Icon_CloseWindow.png"
            }
        }
    }
}
