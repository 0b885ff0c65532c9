// Stands in for the main window around the export and print dialogs, the progress popup
// and the printer error popup: the popup layer's functions, the real dialogs, popups,
// date-range page and report row builders, and stand-ins for the browser and the popups
// they reach, which record what they are given.
import QtQuick 2.7
import "qrc:/"
import "qrc:/Constants/Colors.js" as ColorConstants
import "qrc:/Constants/Paths.js" as PathConstants

Item {
    id: host

    property var colors: ColorConstants
    property var paths: PathConstants
    property var currentPopup
    // Every layer call, as "show <objectName>", "hide" or "hideSingle <objectName>".
    property var layerCalls: []

    property alias dataLog: dataLog
    property alias exportDataLogPopUp: exportDataLogPopUp
    property alias exportinProgressPopUp: exportinProgressPopUp
    property alias warningPopup: warningPopup
    property alias exportDateRange: exportDateRange
    property alias printLogScreen: printLogScreen
    property alias errorMsgPopUP: errorMsgPopUP
    property alias reportValuesPage: reportValuesPage

    width: 1366
    height: 704

    function note(call) {
        var all = layerCalls.slice()
        all.push(call)
        layerCalls = all
    }

    function showPopup(popup) {
        note("show " + popup.objectName)
        popupFrame.visible = true
        currentPopup = popup
        currentPopup.visible = true
    }

    function hidePopup() {
        note("hide")
        popupFrame.visible = false
        if (currentPopup)
            currentPopup.visible = false
    }

    function hideSinglePopup(popup) {
        note("hideSingle " + popup.objectName)
        popupFrame.visible = false
        popup.visible = false
        currentPopup = popup
    }

    Item {
        id: popupFrame
        visible: false
    }

    Item {
        id: dataLog
        objectName: "dataLog"
        property int exportIndex: 0
        property int printIndex: 0
        property int typeExport: 1
        property string titratorName: "Titration bench, lab 2"
        anchors.fill: parent
    }

    ExportDataLogPopUp {
        id: exportDataLogPopUp
        objectName: "exportDataLogPopUp"
        visible: false
    }

    ExportDateRange {
        id: exportDateRange
        objectName: "exportDateRange"
        visible: false
    }

    ExportinProgressPopUp {
        id: exportinProgressPopUp
        objectName: "exportinProgressPopUp"
        visible: false
    }

    Item {
        id: exportCompletePopUp
        objectName: "exportCompletePopUp"
        visible: false
    }

    Item {
        id: warningPopup
        objectName: "warningPopup"
        // [title, message] of every display call.
        property var shown: []
        function display(header, msg) {
            var all = shown.slice()
            all.push([header, msg])
            shown = all
            showPopup(warningPopup)
        }
        anchors.fill: parent
        visible: false
    }

    ErrorMsgPopUP {
        id: errorMsgPopUP
        objectName: "errorMsgPopUP"
        visible: false
    }

    PrintLogScreen {
        id: printLogScreen
        objectName: "printLogScreen"
        visible: false
    }

    AllTitrationReportsValues {
        id: reportValuesPage
        objectName: "reportValuesPage"
        visible: false
    }

    Item {
        id: ipAddresspopup
        objectName: "ipAddresspopup"
        visible: false
    }
}
