// Main window: holds every screen and popup under its id (those not on screen at
// start are made right after the first frame), publishes the interface constants,
// and offers the popup layer and the number and date formatting.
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
    // The screens and popups that are made after the start (see laterScreens below),
    // under their ids, for the documents made before them and the scripts of this window.
    property Item loginScreen
    property Item noLogsScreen
    property Item dataLog
    property Item setupParameters
    property Item exportDataLogPopUp
    property Item exportDateRange
    property Item datePage
    property Item titrantParameterContents
    property Item searchFieldForStandardization
    property Item titrationTabDataScreen
    property Item graphForStandardardization
    property Item exportinProgressPopUp
    property Item exportCompletePopUp
    property Item warningPopup
    property Item reportValuesPage
    property Item printPopUp
    property Item errorMsgPopUP
    property Item displayValues
    property Item printLogScreen
    property Item deletePopUp
    property Item languageSettingScreen
    property Item ipAddresspopup
    property Item aboutScreen
    property Item horizontalCustomScrollBar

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
        makeLaterScreens()
        showPopup(exportinProgressPopUp)
    }

    // Makes the screens and popups that are not on screen at start, once: right after
    // the first frame, or earlier when one of them is needed before it.
    function makeLaterScreens() {
        laterScreens.active = true
    }

    // The first-start language screen exists only when it is the first screen.
    Component.onCompleted: {
        if (appSetup.isLanguageSet === false)
            loginScreen = loginScreenComponent.createObject(contentItem)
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

    Component {
        id: loginScreenComponent

        LoginScreen {
            objectName: "loginScreen"
            visible: appSetup.isLanguageSet === false
        }
    }

    HomeScreen {
        id: homeScreen
        objectName: "homeScreen"
        visible: appSetup.isLanguageSet === true
    }

    // The history file sets screen, the home screen's next step, is made with the window.
    MainLogsScreen {
        id: mainLogsScreen
        objectName: "mainLogsScreen"
        visible: false
    }

    // Every other screen and popup, made in one go right after the first frame, so
    // that the window comes up with the screen it starts on. They keep
    // their declaration order and become children of the window's content item, as
    // if declared here; their ids resolve among themselves and, through the
    // properties above, everywhere else.
    Loader {
        id: laterScreens
        active: false

        sourceComponent: Component {
            Item {
                Component.onCompleted: {
                    var made = []
                    for (var i = 0; i < children.length; ++i)
                        made.push(children[i])
                    for (i = 0; i < made.length; ++i) {
                        made[i].parent = mainWindow.contentItem
                        mainWindow[made[i].objectName] = made[i]
                    }
                }

                NoLogsScreen {
                    id: noLogsScreen
                    objectName: "noLogsScreen"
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

                AllTitrationReportsValues {
                    id: reportValuesPage
                    objectName: "reportValuesPage"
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
        }
    }

    // The first frame is on screen. Where a render thread draws, the handler runs on
    // this thread's next turn of the event loop, before any input of the user.
    Connections {
        target: mainWindow
        enabled: !laterScreens.active

        function onFrameSwapped() {
            mainWindow.makeLaterScreens()
        }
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

    CalibrationLogList {
        id: calibrationLogList
        objectName: "calibrationLogList"
        visible: false
    }

    MeasureLogList {
        id: measureLogListValue
        objectName: "measureLogListValue"
        visible: false
    }

    // The report layout builders exist as soon as the window does.
    ReportPdfJSON {
        id: reportpdf
        objectName: "reportpdf"
        visible: false
    }
}
