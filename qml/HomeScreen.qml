// Home screen (placeholder): the page frame, menu bar, title and Refresh button
// of the titrator list; the list and its services come with the home screen itself.
import QtQuick 2.7

Rectangle {
    id: homePage

    width: 1366
    height: 703
    color: "#f6f7f7"

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    FontLoader {
        id: robotoLight
        source: "./assets/Fonts/roboto.light.ttf"
    }

    Rectangle {
        id: menuBar
        width: 1366
        height: 27
        color: "#344550"

        Text {
            id: home
            x: 27
            y: 5
            width: 25
            height: 12
            text: qsTr("Home") + ls.translatedText
            color: "#ffffff"
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: logs
            x: 90
            y: 5
            width: 25
            height: 12
            text: qsTr("Logs") + ls.translatedText
            color: "#8f8f8f"
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            x: 148
            width: 96
            height: 27
            color: "#344550"

            Text {
                id: settings
                x: 3
                y: 5
                width: 45
                height: 13
                text: qsTr("Settings") + ls.translatedText
                color: "#ffffff"
                font.family: robotoRegular.name
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Image {
                x: 70
                y: 7
                width: 25
                height: 14
                source: "./assets/Images/Events_Down_Chevron.png"
            }
        }

        Text {
            id: about
            x: 270
            y: 5
            width: 45
            height: 13
            text: qsTr("About") + ls.translatedText
            color: "#ffffff"
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: help
            x: 335
            y: 5
            width: 45
            height: 13
            text: qsTr("Help") + ls.translatedText
            color: "#8f8f8f"
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Image {
        x: 22
        y: 27
        source: "assets/menudownarrow.png"
    }

    Text {
        x: 29
        y: 81
        width: 81
        height: 38
        text: qsTr("Home") + ls.translatedText
        color: "#1f2d36"
        font.family: robotoLight.name
        font.pixelSize: 35
    }

    Rectangle {
        id: refreshBtn
        x: 1206
        y: 147
        width: 140
        height: 40
        radius: 6
        color: "#eceeee"

        Image {
            x: 4
            y: 4
            width: 32
            height: 32
            source: "./assets/Images/Icon_Refresh.png"
        }

        Text {
            id: refreshLable
            x: 51
            y: 9
            width: 55
            height: 22
            text: qsTr("Refresh") + ls.translatedText
            color: "#344550"
            font.family: robotoMedium.name
            font.pixelSize: 19
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
