// Stands in for the main window around the two language screens: the screens
// they return to, and the colours they read.
import QtQuick 2.7
import "qrc:/"
import "qrc:/Constants/Colors.js" as ColorConstants

Item {
    property var colors: ColorConstants
    property alias loginScreen: loginScreen
    property alias languageSettingScreen: languageSettingScreen
    property alias homeScreen: homeScreen
    property alias mainLogsScreen: mainLogsScreen
    property alias dataLog: dataLog

    width: 1366
    height: 704

    Rectangle {
        id: homeScreen
        anchors.fill: parent
        visible: false
    }

    Rectangle {
        id: mainLogsScreen
        anchors.fill: parent
        visible: false
    }

    Rectangle {
        id: dataLog
        anchors.fill: parent
        visible: false
    }

    LoginScreen {
        id: loginScreen
        visible: true
    }

    LanguageSettingScreen {
        id: languageSettingScreen
        visible: false
    }
}
