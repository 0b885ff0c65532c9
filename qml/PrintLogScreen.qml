// Print Data Log dialog: which logs of the browser's kind to print (all, a range of the
// numbers shown beside the logs, or a period), short or long. Print checks the choice,
// hides the dialog, shows the progress popup and starts the work 1000 ms later, so that
// the popup is painted before the blocking print runs. The dialog keeps its choices
// from one use to the next.
import QtQuick 2.7
import "Background"
import "Buttons"
import "CustomComponents"
import "ExportRequest.js" as ExportRequest

PopupBackground {
    id: printDataLogPopUp

    // Where the next date from the date-range popup goes: 0 the from-date, else the to-date.
    property int command: 0
    // Written false by the browser at every opening. The period group follows the
    // drop-down alone, so that a reopened dialog never uses a period it does not show.
    property bool dateRangeRectangle: true

    title: qsTr("Print Data Log") + ls.translatedText

    function changeDates(str) {
        ExportRequest.placeDate(dateRangeGroup, command, str)
    }

    // The dialog's choices as the request builder reads them: a print is never CSV.
    function controls() {
        return ExportRequest.choices(false, exportDropdown.currentIndex, numberRangeRectangle, dateRangeGroup,
                                     formatrectangle)
    }

    // The print request for the browser's kind, or why there is none.
    function built() {
        var kind = dataLog.printIndex
        return ExportRequest.build(kind, controls(), ExportRequest.shownLogs(dm, kind), ExportRequest.heldLogs(dm, kind))
    }

    // Why the choice names no logs to print, or "".
    function refusal() {
        return built().refusal || ""
    }

    function refuse(reason) {
        ExportRequest.showRefusal(warningPopup, {
            title: qsTr("Warning") + ls.translatedText,
            noLogs: qsTr("There are no logs to print") + ls.translatedText,
            noToDate: qsTr("Choose the last day of the range") + ls.translatedText,
            reversedDates: qsTr("Choose a first day of the range\nno later than its last day") + ls.translatedText,
            badNumbers: qsTr("Enter the numbers of two logs shown,\nthe lower number first") + ls.translatedText
        }, reason)
    }

    // A refused choice leaves the dialog open with its choices, under the message.
    function startPrint() {
        var reason = refusal()
        if (reason !== "") {
            refuse(reason)
            return
        }
        exportinProgressPopUp.dynamicTimer = 25
        reportController.isCSV = false
        reportController.isPrint = true
        // A second click before the request went out joins that request.
        if (!timer1.running)
            exportinProgressPopUp.requestStarted()
        timer1.start()
        exportinProgressPopUp.startTimer()
        exportinProgressPopUp.visible = true
    }

    // Runs 1000 ms after Print: hands the request to the report controller, which
    // prints because the click set its print flag. The number boxes keep what the
    // user typed. When the list changed since the click (another set was opened)
    // nothing is printed.
    function reportPrint() {
        ExportRequest.finishRun(built(), reportController, exportinProgressPopUp, refuse)
    }

    // The date-range popup lies below this dialog: the dialog steps aside, and the
    // popup shows it again once a date is set.
    function pickDate(end) {
        command = end
        exportDateRange.buttonName(end + 1)
        hideSinglePopup(printLogScreen)
        showPopup(exportDateRange)
    }

    ChoiceLabel {
        id: label3
        x: 404
        y: 225
        text: qsTr("Print") + ls.translatedText
        font.pointSize: 14
    }

    ExportDropdowncomboButton {
        id: exportDropdown
        objectName: "exportDropdown"
        x: 538
        y: 225
        width: 210
        height: 40
        // The source texts: the combo box translates what it shows, so a change of
        // language keeps the entry chosen.
        model: ["All Data", "Number Range", "Date Range"]
    }

    NumberRangeGroup {
        id: numberRangeRectangle
        objectName: "numberRangeRectangle"
        x: 538
        y: 270
        visible: exportDropdown.currentIndex === 1
        separator: qsTr("to") + ls.translatedText
    }

    PeriodGroup {
        id: dateRangeGroup
        objectName: "dateRangeRectangle"
        x: 522
        y: 270
        height: 187
        visible: exportDropdown.currentIndex === 2
        tenDaysText: qsTr("10 Days") + ls.translatedText
        thirtyDaysText: qsTr("30 Days") + ls.translatedText
        sixtyDaysText: qsTr("60 Days") + ls.translatedText
        customText: qsTr("Custom") + ls.translatedText
        separator: qsTr("to") + ls.translatedText
        onPickFromDate: pickDate(0)
        onPickToDate: pickDate(1)
    }

    FormatRow {
        id: formatrectangle
        objectName: "formatrectangle"
        x: 404
        y: exportDropdown.currentIndex === 2 ? 410 : exportDropdown.currentIndex === 1 ? 350 : 304
        formatText: qsTr("Format") + ls.translatedText
        shortText: qsTr("Short") + ls.translatedText
        longText: qsTr("Long") + ls.translatedText
    }

    DialogButton {
        id: button
        objectName: "cancelButton"
        x: 532
        y: 528
        restColor: "#aeb3b4"
        hoverColor: "#8f8f8f"
        wraps: true
        text: qsTr("Cancel") + ls.translatedText
        onClicked: hideSinglePopup(printDataLogPopUp)
    }

    DialogButton {
        id: button1
        objectName: "printButton"
        x: 689
        y: 528
        text: qsTr("Print") + ls.translatedText
        onClicked: startPrint()
    }

    Timer {
        id: timer1
        objectName: "printTimer"
        interval: 1000
        repeat: false
        running: false
        onTriggered: reportPrint()
    }
}
