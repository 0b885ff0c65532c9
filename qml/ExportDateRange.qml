// Date-range page of the export and print dialogs: one end of a custom range is picked
// on the date picker and handed back, as "yyyy-MM-dd", to the dialog in use
// (dataLog.typeExport: 1 the export dialog, else the print dialog), which is seen again.
// The picker keeps the date last picked from one opening to the next.
import QtQuick 2.7
import "Background"
import "CustomComponents"
import "ExportRequest.js" as ExportRequest

Rectangle {
    id: popup

    width: 1366
    height: 704
    color: colors.azureColor

    // Nothing reaches the screens beneath this one.
    ScreenBlocker {}

    // 1: the from-date is picked, 2: the to-date. Shown untranslated, as on the instrument.
    function buttonName(select) {
        if (select === 1)
            setDateButton.text = "Set From Date"
        else if (select === 2)
            setDateButton.text = "Set To Date"
    }

    // The picked day as "yyyy-MM-dd", from the local midnight of the wheels' entries:
    // no text is read back as a date, so the computer's language and time zone cannot
    // shift the day.
    function dateText() {
        return ExportRequest.dayText(sysDate())
    }

    // The picked day as a date at local midnight.
    function sysDate() {
        return new Date(parseInt(datePage.selectedYear, 10), datePage.indexOfMonth(datePage.selectedMonth),
                        parseInt(datePage.selectedDate, 10))
    }

    function setCurrentDate() {
        datePage.setCurrentDate()
    }

    // The picked day's local midnight in milliseconds since 1970-01-01 00:00 UTC.
    function formatDate() {
        return String(sysDate().getTime())
    }

    function handBack() {
        var text = dateText()
        if (dataLog.typeExport == 1) {
            exportDataLogPopUp.changeDates(text)
            hidePopup()
        } else {
            printLogScreen.changeDates(text)
            hidePopup()
            showPopup(printLogScreen)
        }
    }

    Text {
        x: 20
        y: 25
        width: 300
        height: 24
        text: qsTr("Export Date Range") + ls.translatedText
        color: colors.arsenicColor
        font.pixelSize: 21
        font.weight: Font.Normal
    }

    DatePage {
        id: datePage
        objectName: "datePage"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 1
        anchors.verticalCenter: parent.verticalCenter
    }

    PopupButton {
        id: setDateButton
        objectName: "setDateButton"
        width: 220
        height: 60
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 116
        onClicked: handBack()
    }

    Image {
        x: 1230
        y: 36
        width: 34
        height: 34
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        id: mouseArea
        objectName: "closeArea"
        x: 1202
        y: 8
        width: 90
        height: 90
        onClicked: hidePopup()
    }
}
