// Export Data Log dialog: which logs of the browser's kind to export (all, a range of
// the numbers shown beside the logs, or a period), as PDF or CSV, short or long.
// Export checks the choice, shows the progress popup and starts the work 2000 ms
// later, so that the popup is painted before the export runs; "All Data" of methods
// waits for the data service to have loaded every method of the set. The dialog
// keeps its choices from one use to the next.
import QtQuick 2.7
import "Background"
import "Buttons"
import "CustomComponents"
import "ExportRequest.js" as ExportRequest

PopupBackground {
    id: exportDataLogPopUp

    // Where the next date from the date-range popup goes: 0 the from-date, else the to-date.
    property int command: 0
    // The moment of the last Export click: the export date of the method reports.
    property var dateTime: new Date()
    // Written false by the browser at every opening. The period group follows the
    // drop-down alone, so that a reopened dialog never uses a period it does not show.
    property bool dateRangeRectangle: true

    readonly property bool methodKind: dataLog.exportIndex === 4

    // The methods the running method export has handed to the report controller.
    property int methodsHanded: 0
    // The methods it has still to hand over, in order.
    property var methodsToHand: []
    // The counts of method exports handed over whose reports the controller is still writing,
    // oldest first.
    property var methodRunsWriting: []
    // The method exports asked for that have not begun, oldest first; each begins once the one
    // before it has ended. Each is { methods, listed }: the methods chosen when it was asked
    // and the length of the list they were chosen from; or, for "All Data" asked while the
    // data service was still loading the set's methods, { first }: the first method it held
    // then, by which the export knows, once the load has ended, that the set is still the one
    // it was asked for.
    property var methodRunsAsked: []
    // Whether a method export is under way: from its beginning until the controller has
    // ended its reports.
    property bool methodRunUnderWay: false
    // A turn of the method export hands over this many methods at most (a method report
    // takes a few milliseconds) and stops sooner once it has taken this long.
    readonly property int methodsPerTurn: 8
    readonly property int methodTurnMs: 25

    // The file type chosen for the other kinds while method logs are shown.
    property bool csvBeforeMethods: true

    // Method logs are written as CSV only: their one file-type button shows checked,
    // whatever was chosen for the other kinds, which get their own choice back.
    onMethodKindChanged: {
        if (methodKind) {
            csvBeforeMethods = csvRadioButton.checked
            csvRadioButton.checked = true
        } else {
            csvRadioButton.checked = csvBeforeMethods
            pdfRadioButton.checked = !csvBeforeMethods
        }
    }

    function changeDates(str) {
        ExportRequest.placeDate(dateRangeGroup, command, str)
    }

    // The dialog's choices as the request builder reads them.
    function controls() {
        return ExportRequest.choices(csvRadioButton.checked, exportDropdown.currentIndex, numberRangeRectangle,
                                     dateRangeGroup, formatrectangle)
    }

    // Why the choice names no logs of the kind, or "".
    function refusal(kind) {
        return ExportRequest.refusal(controls(), ExportRequest.shownLogs(dm, kind), ExportRequest.heldLogs(dm, kind))
    }

    function refuse(reason) {
        ExportRequest.showRefusal(warningPopup, {
            title: qsTr("Warning") + ls.translatedText,
            noLogs: qsTr("There are no logs to export") + ls.translatedText,
            noToDate: qsTr("Choose the last day of the range") + ls.translatedText,
            reversedDates: qsTr("Choose a first day of the range\nno later than its last day") + ls.translatedText,
            badNumbers: qsTr("Enter the numbers of two logs shown,\nthe lower number first") + ls.translatedText
        }, reason)
    }

    function startExport() {
        var reason = refusal(dataLog.exportIndex)
        if (reason !== "") {
            refuse(reason)
            return
        }
        reportController.isPrint = false
        // An export never goes to the receipt printer; the PDF writers do not read the flag.
        reportController.isCSV = true
        reportController.fileType = formatrectangle.shortForm ? "Short" : "Long"
        dateTime = new Date()
        // A second click before the request went out joins that request.
        if (!timer1.running)
            exportinProgressPopUp.requestStarted()
        exportinProgressPopUp.showProgress(0.4, 1)
        exportinProgressPopUp.visible = true
        timer1.start()
    }

    // Runs 2000 ms after Export: hands the request to the report controller, or the
    // choice to the method export. The number boxes keep what the user typed. When the
    // list changed since the click (a load went on) nothing is exported.
    function reportPrint() {
        var kind = dataLog.exportIndex
        var built = kind === 4 ? { refusal: refusal(kind) }
                               : ExportRequest.build(kind, controls(), ExportRequest.shownLogs(dm, kind),
                                                     ExportRequest.heldLogs(dm, kind))
        if (ExportRequest.finishRun(built, reportController, exportinProgressPopUp, refuse) && kind === 4)
            exportMethods.apply(null, ExportRequest.methodArguments(controls()))
    }

    // Method logs: one method report per chosen method, each a call of the report
    // controller. index 0 takes every method of the set, whatever a search shows, 1 the
    // shown methods counted from toList (the left box) up to fromList (the right box), 2 the
    // shown methods changed in a range of days: the custom days, or the last `lastDays` days
    // through today. The choice is made at once, but for "All Data" while the set's methods
    // are still loading: that one is made once they are all loaded (nextMethodRun). The
    // methods are then handed over a few at a time (handMethods), so that the interface
    // keeps running through a long export. The progress popup counts the methods handed over
    // against the reports not written and ends the run; when no method was chosen it says so.
    function exportMethods(fromDate, toDate, fromList, toList, index, isCustom, lastDays) {
        if (index === 0 && dm.methodsLoading) {
            methodRunsAsked.push({ first: dm.allMethodLogList[0] })
        } else {
            var list = index === 0 ? dm.allMethodLogList : dm.methodLogList
            var indexes = []
            if (index === 0)
                indexes = exportAllMethods()
            else if (index === 1)
                indexes = exportInDateRange(fromList, toList)
            else if (index === 2)
                indexes = exportInDays(fromDate, toDate, isCustom, lastDays)
            methodRunsAsked.push({ methods: indexes.map(function (i) { return list[i] }), listed: list.length })
        }
        nextMethodRun()
    }

    // Begins the oldest method export asked for, unless one is under way or it waits for the
    // set's methods to be loaded. Another set opened meanwhile has emptied the list, which
    // then no longer starts with the first method held when the export was asked for: that
    // export ends without a method, as handMethods() skips a method the list let go of.
    function nextMethodRun() {
        if (methodRunUnderWay || methodRunsAsked.length === 0)
            return
        var run = methodRunsAsked[0]
        if (run.methods === undefined) {
            var held = dm.allMethodLogList
            var sameSet = held.length > 0 && held[0] === run.first
            if (sameSet && dm.methodsLoading)
                return
            var whole = sameSet ? ExportRequest.elements(held) : []
            run = { methods: whole, listed: whole.length }
        }
        methodRunsAsked.shift()
        methodRunUnderWay = true
        reportController.minProgrss = 0.4
        reportController.maxProgress = run.listed
        methodsHanded = 0
        exportinProgressPopUp.methodsStarted()
        methodsToHand = run.methods
        handMethods()
    }

    Connections {
        target: dm
        function onMethodsLoadingChanged() {
            nextMethodRun()
        }
        function onMethodListChanged() {
            nextMethodRun()
        }
    }

    // Every method held, newest first.
    function exportAllMethods() {
        var indexes = []
        for (var i = 0; i < dm.allMethodLogList.length; ++i)
            indexes.push(i)
        return indexes
    }

    // The methods shown with the numbers from the left box's to the right box's, in
    // the order of their numbers.
    function exportInDateRange(fromNo, toNo) {
        return ExportRequest.countedIndexes(dm.methodLogList, toNo, fromNo)
    }

    // The methods whose last change falls on a day of the range, both ends included.
    function exportInDays(fromDate, todate, isCustom, lastDays) {
        var window = ExportRequest.dayWindow(fromDate, todate, isCustom, lastDays, new Date())
        var indexes = []
        for (var i = 0; i < dm.methodLogList.length; ++i) {
            if (ExportRequest.inWindow(dm.methodLogList[i].mupdatedAt, window))
                indexes.push(i)
        }
        return indexes
    }

    // Hands over at most `methodsPerTurn` methods, and stops sooner once a turn has taken
    // `methodTurnMs`; the next turn goes on from there. After the last turn the run ends once
    // the controller has written every report handed over (it writes them on its own thread).
    function handMethods() {
        var until = Date.now() + methodTurnMs
        var handed = 0
        while (methodsToHand.length > 0 && handed < methodsPerTurn && (handed === 0 || Date.now() < until)) {
            var method = methodsToHand.shift()
            // A method the list let go of since the choice (a new set was opened) is not written.
            if (method)
                exportMethodReport(method)
            handed = handed + 1
        }
        if (methodsToHand.length > 0) {
            methodTurn.start()
        } else {
            methodRunsWriting.push(methodsHanded)
            reportController.endMethodReports()
        }
    }

    Connections {
        target: reportController
        function onMethodReportsEnded() {
            if (methodRunsWriting.length > 0) {
                exportinProgressPopUp.methodsEnded(methodRunsWriting.shift())
                methodRunUnderWay = false
                nextMethodRun()
            }
        }
    }

    function exportMethodReport(method) {
        var settings = JSON.stringify(setup)
        reportController.methodTextReport(method.id,
                                          JSON.stringify(method.electrodeSetupModel),
                                          JSON.stringify(method.titrantSetupModel),
                                          JSON.stringify(method.titrationSetupModel),
                                          settings,
                                          reportValuesPage.createObjectForPdfLog(method.electrodeSetupModel,
                                                                                 method.titrantSetupModel,
                                                                                 method.titrationSetupModel,
                                                                                 method, settings, 1),
                                          reportValuesPage.getMethodTextObject(),
                                          method.mupdatedAt, method.methodName, dateTime, dataLog.titratorName)
        // Each report announces the whole part of this count: 0 for the first method.
        reportController.minProgrss = reportController.minProgrss + 1
        methodsHanded = methodsHanded + 1
    }

    // The next turn of the method export, after the events that waited.
    Timer {
        id: methodTurn
        objectName: "methodTurn"
        interval: 0
        repeat: false
        onTriggered: handMethods()
    }

    ChoiceLabel {
        id: label
        x: 404
        y: 225
        width: 80
        height: 22
        text: qsTr("File Type") + ls.translatedText
        font.pointSize: 14
    }

    ChoiceRadioButton {
        id: pdfRadioButton
        objectName: "pdfRadioButton"
        x: 537
        y: 225
        caption: label1
        checked: false
        visible: !methodKind
        onClicked: {
            pdfRadioButton.checked = true
            csvRadioButton.checked = false
        }
    }

    ChoiceLabel {
        id: label1
        objectName: "label1"
        x: 572
        y: 232
        text: (methodKind ? qsTr("CSV") : qsTr("PDF")) + ls.translatedText
    }

    ChoiceRadioButton {
        id: csvRadioButton
        objectName: "csvRadioButton"
        x: methodKind ? 537 : 668
        y: 225
        caption: methodKind ? label1 : label2
        checked: true
        onClicked: {
            pdfRadioButton.checked = false
            csvRadioButton.checked = true
        }
    }

    ChoiceLabel {
        id: label2
        objectName: "label2"
        x: methodKind ? 232 : 704
        y: 232
        // For method logs `label1` names the one button; this one would stand outside the panel.
        visible: !methodKind
        text: qsTr("CSV") + ls.translatedText
    }

    ChoiceLabel {
        id: label3
        x: 404
        y: 301
        text: qsTr("Export") + ls.translatedText
        font.pointSize: 14
    }

    ExportDropdowncomboButton {
        id: exportDropdown
        objectName: "exportDropdown"
        x: 538
        y: 292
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
        y: 336
        visible: exportDropdown.currentIndex === 1
        separator: qsTr("to") + ls.translatedText
    }

    PeriodGroup {
        id: dateRangeGroup
        objectName: "dateRangeRectangle"
        x: 522
        y: 335
        height: 135
        visible: exportDropdown.currentIndex === 2
        tenDaysText: qsTr("10 Days") + ls.translatedText
        thirtyDaysText: qsTr("30 Days") + ls.translatedText
        sixtyDaysText: qsTr("60 Days") + ls.translatedText
        customText: qsTr("Custom") + ls.translatedText
        separator: qsTr("to") + ls.translatedText
        onPickFromDate: pickDate(0)
        onPickToDate: pickDate(1)
    }

    // The date-range popup lies above this dialog and hands the date back through
    // changeDates().
    function pickDate(end) {
        command = end
        exportDateRange.buttonName(end + 1)
        showPopup(exportDateRange)
    }

    FormatRow {
        id: formatrectangle
        objectName: "formatrectangle"
        x: 404
        y: exportDropdown.currentIndex === 2 ? 476 : exportDropdown.currentIndex === 1 ? 420 : 364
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
        onClicked: hideSinglePopup(exportDataLogPopUp)
    }

    DialogButton {
        id: button1
        objectName: "exportButton"
        x: 689
        y: 528
        text: qsTr("Export") + ls.translatedText
        onClicked: startExport()
    }

    Timer {
        id: timer1
        objectName: "exportTimer"
        interval: 2000
        repeat: false
        running: false
        onTriggered: reportPrint()
    }
}
