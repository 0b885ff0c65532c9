// About popup: the program's version and the link to the software-update page.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import "Background"

WarningPopupBackGround {
    id: aboutpage

    // "Home", "Logs" or "DataLogs": the screen that opened the popup.
    property string fromscreen: ""
    property string linkValue: "https://example.com/zelkazoth/k450/software"

    title: qsTr("About") + ls.translatedText
    popupheight: 200
    // A Chinese, Japanese or Korean line stands taller than a Latin one of the same size
    // (its ideographs reach above the capitals): in those scripts the link stands two
    // pixels lower, clear of the line above it.
    readonly property bool tallScript:
        /[\u3040-\u30ff\u3400-\u9fff\uac00-\ud7af]/.test(qsTr("Please click below link for software updates.") + ls.translatedText)

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    FontLoader {
        id: robotoRegular
        source: "../assets/Fonts/roboto.regular.ttf"
    }

    Text {
        id: swversionlabel
        x: 402
        y: 220
        width: 156
        height: 26
        text: qsTr("Software Version") + ls.translatedText + "  :  "
        color: "#344550"
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pointSize: 12
    }

    Text {
        id: swversionvalue
        objectName: "versionValue"
        x: 550
        y: 220
        width: 180
        height: 26
        text: dm.softwareVersion
        textFormat: Text.PlainText
        color: "#344550"
        font.family: robotoRegular.name
        font.weight: Font.Normal
        font.pointSize: 12
    }

    Text {
        id: linkLabel
        x: 402
        y: 248
        width: 490
        height: 26
        text: qsTr("Please click below link for software updates.") + ls.translatedText
        color: "#344550"
        font.family: robotoRegular.name
        font.weight: Font.Normal
        font.pointSize: 12
    }

    // Rich text built from the program's own address only.
    Text {
        id: link
        objectName: "link"
        x: 402
        y: aboutpage.tallScript ? 270 : 268
        width: 490
        height: 26
        text: "<a href='" + aboutpage.linkValue + "'>" + aboutpage.linkValue + "</a>"
        textFormat: Text.RichText
        color: "#344550"
        font.family: robotoRegular.name
        font.weight: Font.Normal
        font.pointSize: 12

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: Qt.openUrlExternally(aboutpage.linkValue)
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "closeArea"
        x: 936
        y: 168
        width: 36
        height: 36
        onClicked: {
            aboutpage.visible = false
            if (aboutpage.fromscreen === "Home")
                homeScreen.visible = true
            else if (aboutpage.fromscreen === "Logs")
                mainLogsScreen.visible = true
            else if (aboutpage.fromscreen === "DataLogs")
                dataLog.visible = true
        }
    }
}
