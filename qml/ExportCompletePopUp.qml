// Tells the user that an export or a print job has finished; OK closes it and the export popup.
import QtQuick 2.7
import "Background"

WarningPopupBackGround {
    property string message: text1.text
    property string titleName: title

    crossimage: false
    title: dataLog.typeExport == 1 ? qsTr("Export Complete") + ls.translatedText
                                   : qsTr("Print Complete") + ls.translatedText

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
            color: colors.arsenicColor
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: dataLog.typeExport == 1 ? qsTr("Export Completed") + ls.translatedText
                                          : qsTr("Print Completed") + ls.translatedText
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "okArea"
        x: 909
        y: 164
        width: 56
        height: 54
        onClicked: {
            hidePopup()
            hideSinglePopup(exportCompletePopUp)
            hideSinglePopup(exportDataLogPopUp)
        }
    }
}
