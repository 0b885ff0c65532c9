// Stands in for the main window around the documents under test: the real home
// screen, history file sets screen and popups in the window's stacking order,
// with stand-ins for the data log browser, the language settings screen and
// the warning popup, which record what they are given.
import QtQuick 2.7
import "qrc:/"
import "qrc:/Constants/Colors.js" as ColorConstants

Item {
    id: host

    property var colors: ColorConstants
    property bool homeVisible: false
    // Clicks that no item above took.
    property int fallThroughClicks: 0

    property alias homeScreen: homeScreen
    property alias mainLogsScreen: mainLogsScreen
    property alias dataLog: dataLog
    property alias warningPopup: warningPopup
    property alias deletePopUp: deletePopUp
    property alias languageSettingScreen: languageSettingScreen
    property alias ipAddresspopup: ipAddresspopup
    property alias aboutScreen: aboutScreen

    width: 1366
    height: 704

    MouseArea {
        anchors.fill: parent
        onClicked: ++host.fallThroughClicks
    }

    HomeScreen {
        id: homeScreen
        visible: host.homeVisible
    }

    MainLogsScreen {
        id: mainLogsScreen
        visible: false
    }

    Rectangle {
        id: dataLog
        property string titratorName: ""
        property bool connectionStatus: false
        property string dbFileName: ""
        anchors.fill: parent
        visible: false
    }

    Item {
        id: warningPopup
        // [title, message] of every display call.
        property var shown: []
        function display(header, msg) {
            var all = shown.slice()
            all.push([header, msg])
            shown = all
            visible = true
        }
        anchors.fill: parent
        visible: false
    }

    DeleteConfirmPopup {
        id: deletePopUp
        visible: false
    }

    Item {
        id: languageSettingScreen
        property bool isFromSetting: false
        property string isFromScreen: ""
        anchors.fill: parent
        visible: false
    }

    IPAddressPopup {
        id: ipAddresspopup
        visible: false
    }

    AboutScreen {
        id: aboutScreen
        visible: false
    }
}
