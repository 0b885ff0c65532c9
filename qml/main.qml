// Main window: holds every screen and popup under its id, publishes the interface
// constants, and offers the popup layer and the number and date formatting.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.0
import "./Constants/Colors.js" as ColorConstants
import "./Constants/Paths.js" as PathConstants
import "./Constants/Strings.js" as StringConstants
import "./NumberFormat.js" as NumberFormat

ApplicationWindow {
    id: mainWindow

    property var paths: PathConstants
    property var colors: ColorConstants
    property var strings: StringConstants
    // The popup that the layer functions touched last.
    property var currentPopup
    property string searchTextLabel: qsTr("Search") + ls.translatedText

    visible: true
    width: 1366
    height: 704
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    title: qsTr("ZelkaZothK450") + ls.translatedText

    function showPopup(popup) {
        popupFrame.visible = true
        currentPopup = popup
        currentPopup.visible = true
    }

    function hidePopup() {
        popupFrame.visible = false
        // Before any popup was recorded there is only the frame to hide.
        if (currentPopup)
            currentPopup.visible = false
    }

    function hideSinglePopup(popup) {
        popupFrame.visible = false
        popup.visible = false
        currentPopup = popup
    }

    function erropopup() {
        showPopup(exportinProgressPopUp)
    }

    // Values below 10^(sig - dec) in magnitude get dec decimals, others sig
    // significant digits; from 10^sig up the rounded value is a whole number.
    function sigFigsDec(n, sig, dec) {
        return NumberFormat.sigFigsDec(n, sig, dec)
    }

    // The system locale's short date and time.
    function dateFormat(date) {
        return Qt.formatDateTime(date)
    }

    Item {
        id: popupFrame
        objectName: "popupFrame"
        width: 640
        height: 480
        visible: false

        Rectangle {
            id: popupBackgroundFrame
            anchors.fill: parent
            color: "#1f2d36"
            opacity: 0.96
        }

        Rectangle {
            id: popupContainer
            anchors.fill: parent
            color: "transparent"
        }
    }

    LoginScreen {
        id: loginScreen
        objectName: "loginScreen"
        visible: appSetup.isLanguageSet === false
    }

    HomeScreen {
        id: homeScreen
        objectName: "homeScreen"
        visible: appSetup.isLanguageSet === true
    }

    NoLogsScreen {
        id: noLogsScreen
        objectName: "noLogsScreen"
        visible: false
    }

    MainLogsScreen {
        id: mainLogsScreen
        objectName: "mainLogsScreen"
        visible: false
    }

    DataLog {
        id: dataLog
        objectName: "dataLog"
        visible: false
    }

    SetupParameters {
        id: setupParameters
        objectName: "setupParameters"
        visible: false
    }

    StandardizationLogList {
        id: standardizationLogListView
        objectName: "standardizationLogListView"
        visible: false
    }

    MethodLogList {
        id: methodModellistview
        objectName: "methodModellistview"
        visible: false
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

    DatePage {
        id: datePage
        objectName: "datePage"
        visible: false
    }

    TitrantParameterContents {
        id: titrantParameterContents
        objectName: "titrantParameterContents"
        visible: false
    }

    SearchFieldForStandardization {
        id: searchFieldForStandardization
        objectName: "searchFieldForStandardization"
        visible: false
    }

    TitrationTabDataScreen {
        id: titrationTabDataScreen
        objectName: "titrationTabDataScreen"
        visible: false
    }

    StandardizationGraph {
        id: graphForStandardardization
        objectName: "graphForStandardardization"
        visible: false
    }

    CalibrationLogList {
        id: calibrationLogList
        objectName: "calibrationLogList"
        visible: false
    }

    ExportinProgressPopUp {
        id: exportinProgressPopUp
        objectName: "exportinProgressPopUp"
        visible: false
    }

    ExportCompletePopUp {
        id: exportCompletePopUp
        objectName: "exportCompletePopUp"
        visible: false
    }

    // A message shows above every popup, also above the print dialog that refuses a
    // choice and stays open beneath it.
    WarningPopup {
        id: warningPopup
        objectName: "warningPopup"
        visible: false
        z: 1
    }

    MeasureLogList {
        id: measureLogListValue
        objectName: "measureLogListValue"
        visible: false
    }

    AllTitrationReportsValues {
        id: reportValuesPage
        objectName: "reportValuesPage"
        visible: false
    }

    ReportPdfJSON {
        id: reportpdf
        objectName: "reportpdf"
        visible: false
    }

    PrintPopUp {
        id: printPopUp
        objectName: "printPopUp"
        visible: false
    }

    ErrorMsgPopUP {
        id: errorMsgPopUP
        objectName: "errorMsgPopUP"
        visible: false
    }

    DisplayValues {
        id: displayValues
        objectName: "displayValues"
        visible: false
    }

    PrintLogScreen {
        id: printLogScreen
        objectName: "printLogScreen"
        visible: false
    }

    DeleteConfirmPopup {
        id: deletePopUp
        objectName: "deletePopUp"
        visible: false
    }

    LanguageSettingScreen {
        id: languageSettingScreen
        objectName: "languageSettingScreen"
        visible: false
    }

    IPAddressPopup {
        id: ipAddresspopup
        objectName: "ipAddresspopup"
        visible: false
    }

    AboutScreen {
        id: aboutScreen
        objectName: "aboutScreen"
        visible: false
    }

    HorizontalCustomScrollBar {
        id: horizontalCustomScrollBar
        objectName: "horizontalCustomScrollBar"
        visible: false
    }
}
