// Stands in for the main window around the data log browser: the real browser,
// report row builders, cycle graph and point table, and stand-ins for the screens and popups it shows,
// which record what they are given.
import QtQuick 2.7
import "qrc:/"
import "qrc:/Constants/Colors.js" as ColorConstants
import "qrc:/NumberFormat.js" as NumberFormat

Item {
    id: host

    property var colors: ColorConstants

    property alias dataLog: dataLog
    property alias warningPopup: warningPopup
    property alias exportDataLogPopUp: exportDataLogPopUp
    property alias printLogScreen: printLogScreen
    property alias homeScreen: homeScreen
    property alias mainLogsScreen: mainLogsScreen
    property alias languageSettingScreen: languageSettingScreen
    property alias ipAddresspopup: ipAddresspopup
    property alias aboutScreen: aboutScreen
    property alias graphForStandardardization: graphForStandardardization
    property alias titrationTabDataScreen: titrationTabDataScreen

    width: 1366
    height: 704

    function sigFigsDec(n, sig, dec) {
        return NumberFormat.sigFigsDec(n, sig, dec)
    }

    function dateFormat(date) {
        return Qt.formatDateTime(date)
    }

    Item {
        id: homeScreen
        anchors.fill: parent
        visible: false
    }

    Item {
        id: mainLogsScreen
        anchors.fill: parent
        visible: false
    }

    DataLog {
        id: dataLog
        visible: false
    }

    AllTitrationReportsValues {
        id: reportValuesPage
        visible: false
    }

    TitrationTabDataScreen {
        id: titrationTabDataScreen
        visible: false
    }

    StandardizationGraph {
        id: graphForStandardardization
        objectName: "graphForStandardardization"
        visible: false
    }

    Item {
        id: exportDataLogPopUp
        property bool dateRangeRectangle: true
        anchors.fill: parent
        visible: false
    }

    Item {
        id: printLogScreen
        property bool dateRangeRectangle: true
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

    Item {
        id: languageSettingScreen
        property bool isFromSetting: false
        property string isFromScreen: ""
        anchors.fill: parent
        visible: false
    }

    Item {
        id: ipAddresspopup
        property string fromscreen: ""
        anchors.fill: parent
        visible: false
    }

    Item {
        id: aboutScreen
        property string fromscreen: ""
        anchors.fill: parent
        visible: false
    }
}
