// Language popup of the settings menus: Save installs and stores the language,
// Cancel and the close cross return to the opener without changing anything.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import "CustomComponents"

LanguageScreenBase {
    id: exportDataLogPopUp

    headingText: qsTr("Please select Language") + ls.translatedText
    confirmText: isFromSetting ? qsTr("Save") + ls.translatedText : qsTr("Start") + ls.translatedText
    confirmX: 696

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    Rectangle {
        id: cancel
        objectName: "cancelButton"
        x: 524
        y: 542
        width: 150
        height: 40
        color: "#8f8f8f"
        radius: 6

        Label {
            id: cancelLabel
            x: 25
            y: 5
            width: 100
            height: 30
            text: qsTr("Cancel") + ls.translatedText
            color: "#FFFFFF"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pointSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: cancel.color = "#555555"
            onExited: cancel.color = "#8f8f8f"
            onClicked: {
                exportDataLogPopUp.visible = false
                exportDataLogPopUp.returnToOpener()
            }
        }
    }

    Image {
        id: image
        objectName: "closeCross"
        x: 932
        y: 170
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"

        MouseArea {
            anchors.fill: parent
            onClicked: {
                exportDataLogPopUp.visible = false
                exportDataLogPopUp.hideLanguageScreen(exportDataLogPopUp.isFromScreen)
            }
        }
    }
}
