// The export and print dialogs: their checks before anything starts, the Export click,
// the numbers typed against the logs shown, and their layout and kept choices.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

ExportCase {
    name: "ExportDialog"

    readonly property string numbersMessage: "Enter the numbers of two logs shown,\nthe lower number first"
    readonly property string reversedMessage: "Choose a first day of the range\nno later than its last day"
    readonly property var bothDialogs: [{ tag: "export", dialog: "exportDataLogPopUp" },
                                        { tag: "print", dialog: "printLogScreen" }]

    // The rows for each of the two dialogs, tagged and named.
    function forBothDialogs(rows) {
        var all = []
        for (var d = 0; d < bothDialogs.length; ++d) {
            for (var r = 0; r < rows.length; ++r) {
                var row = { tag: bothDialogs[d].tag + ", " + rows[r].tag, dialog: bothDialogs[d].dialog }
                for (var key in rows[r]) {
                    if (key !== "tag")
                        row[key] = rows[r][key]
                }
                all.push(row)
            }
        }
        return all
    }

    function test_numbersNameTheLogsCounted_data() {
        return bothDialogs
    }

    function test_numbersNameTheLogsCounted(data) {
        useDialog(data.dialog)
        fillLogs(0)
        openDialog(0)
        setNumbers("2", "5")
        reportController.script = reports(4)
        for (var run = 1; run <= 2; ++run) {
            actionClick()
            tryVerify(function () { return reportController.requests.length === run }, Waits.outcomeMs)
            // Dismissing the completion message closes the export dialog, and Print hides
            // the print dialog; the browser opens it again.
            tryVerify(function () { return !progress.visible }, Waits.outcomeMs)
            dialog.visible = false
            openDialog(0)
            // The logs numbered 2 to 5 have the ids 96, 19, 44 and 71.
            compare(lastRequest().recordOffsetMin, "19")
            compare(lastRequest().recordOffsetMax, "96")
            compare(control("toNoTextInput").text, "2")
            compare(control("noTextInput").text, "5")
        }
        compare(reportController.requests[0], reportController.requests[1])
    }

    function test_numbersAfterASearch() {
        fillLogs(0, function (number) { return [10, 7, 3].indexOf(number) >= 0 ? "kept" : "other" })
        dm.searchText("kept")
        compare(dm.titrationLogList.length, 3)
        openDialog(0)
        setNumbers("3", "7")
        dialog.reportPrint()
        // The logs numbered 3 and 7 have the ids 19 and 30.
        compare(lastRequest().recordOffsetMin, "19")
        compare(lastRequest().recordOffsetMax, "30")
    }

    function test_refused_data() {
        return forBothDialogs([
            { tag: "empty box", numbers: ["", "5"], message: numbersMessage },
            { tag: "0", numbers: ["0", "5"], message: numbersMessage },
            { tag: "above the newest", numbers: ["2", "11"], message: numbersMessage },
            { tag: "text", numbers: ["abc", "5"], message: numbersMessage },
            { tag: "not whole", numbers: ["2.5", "5"], message: numbersMessage },
            { tag: "reversed", numbers: ["5", "2"], message: numbersMessage },
            { tag: "a number no shown log carries", search: true, numbers: ["4", "7"], message: numbersMessage },
            { tag: "empty list, All Data", empty: true, range: 0, noLogs: true },
            { tag: "empty list, Date Range", empty: true, range: 2, noLogs: true },
            // The browser opens the dialogs on the MKA tab without counting its logs.
            { tag: "MKA kind with no MKA log", kind: 5, range: 0, noLogs: true },
            { tag: "Custom without a to-date", range: 2, from: "2024-03-01",
              message: "Choose the last day of the range" },
            { tag: "Custom with the from-date after the to-date", range: 2, from: "2024-03-02", to: "2024-03-01",
              message: reversedMessage },
            { tag: "Custom with the from-date a year after the to-date", range: 2, from: "2025-01-01",
              to: "2024-12-31", message: reversedMessage }
        ])
    }

    function test_refused(data) {
        useDialog(data.dialog)
        if (!data.empty)
            fillLogs(0, function (number) { return [10, 7, 3].indexOf(number) >= 0 ? "kept" : "other" })
        if (data.search)
            dm.searchText("kept")
        openDialog(data.kind !== undefined ? data.kind : 0)
        if (data.numbers)
            setNumbers(data.numbers[0], data.numbers[1])
        if (data.range !== undefined)
            control("exportDropdown").currentIndex = data.range
        if (data.from !== undefined) {
            click(control("customRadioButton"))
            pickDate("fromdateRectangle", data.from)
        }
        if (data.to !== undefined)
            pickDate("toDateRectangle", data.to)
        actionClick()
        verifyRefused(data.noLogs ? (printing ? "There are no logs to print" : "There are no logs to export")
                                  : data.message)
    }

    function test_customWithoutFromDateHasNoLowerLimit() {
        fillLogs(3)
        openDialog(3)
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
        pickDate("toDateRectangle", "2024-03-31")
        dialog.reportPrint()
        compare(lastRequest().fromDate, "")
        compare(lastRequest().toDate, "2024-03-31")
    }

    function test_exportClick_data() {
        return [
            { tag: "PDF, Long, after a print", pdf: true, long: true, fileType: "Long" },
            { tag: "CSV, Short", pdf: false, long: false, fileType: "Short" }
        ]
    }

    function test_exportClick(data) {
        fillLogs(0)
        openDialog(0)
        if (data.pdf)
            click(control("pdfRadioButton"))
        if (data.long)
            click(control("longRadioButton"))
        // What a print leaves behind.
        reportController.isCSV = false
        reportController.isPrint = true
        // The export is stamped with the time of the click: later than this moment, which
        // the clock has left behind before the click.
        var before = new Date()
        tryVerify(function () { return new Date().getTime() > before.getTime() }, Waits.outcomeMs)
        var writesBefore = reportController.writes.length

        actionClick()

        compare(reportController.writes.slice(writesBefore), ["isPrint=false", "isCSV=true", "fileType=" + data.fileType])
        verify(dialog.dateTime.getTime() > before.getTime())
        verify(dialog.dateTime.getTime() <= new Date().getTime())
        verify(progress.visible)
        verify(dialog.visible)
        var bar = popupItem("progressBar")
        compare(bar.minimumValue, 0.4)
        compare(bar.value, 0.4)
        compare(bar.maximumValue, 1)
        // The request goes out on the dialog's timer, not at the click.
        compare(reportController.requests.length, 0)
        verify(control("exportTimer").running)
        tryVerify(function () { return reportController.requests.length === 1 }, Waits.outcomeMs)
        compare(reportController.writes[reportController.writes.length - 1], "exportInput")
    }

    function test_methodKindLayout() {
        openDialog(4)
        verify(!control("pdfRadioButton").visible)
        compare(control("csvRadioButton").x, 537)
        compare(control("label1").text, "CSV")
        verify(!control("label2").visible)
        host.dataLog.exportIndex = 0
        verify(control("pdfRadioButton").visible)
        compare(control("csvRadioButton").x, 668)
        compare(control("label2").x, 704)
        compare(control("label1").text, "PDF")
    }

    // Method logs are written as CSV: their one button shows checked also after PDF was
    // chosen for another kind, which finds PDF chosen again.
    function test_methodKindShowsCsvChosen() {
        openDialog(0)
        click(control("pdfRadioButton"))
        verify(!control("csvRadioButton").checked)
        dialog.visible = false
        openDialog(4)
        verify(control("csvRadioButton").checked)
        click(control("csvRadioButton"))
        verify(control("csvRadioButton").checked)
        dialog.visible = false
        openDialog(0)
        verify(control("pdfRadioButton").checked)
        verify(!control("csvRadioButton").checked)
    }

    function test_rangeLayout_data() {
        return forBothDialogs([
            { tag: "All Data", index: 0, numbers: false, period: false, y: 364, printY: 304 },
            { tag: "Number Range", index: 1, numbers: true, period: false, y: 420, printY: 350 },
            { tag: "Date Range", index: 2, numbers: false, period: true, y: 476, printY: 410 }
        ])
    }

    function test_rangeLayout(data) {
        useDialog(data.dialog)
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        control("exportDropdown").currentIndex = data.index
        compare(control("numberRangeRectangle").visible, data.numbers)
        compare(control("dateRangeRectangle").visible, data.period)
        compare(control("formatrectangle").y, printing ? data.printY : data.y)
    }

    function test_customShowsTheDateBoxes() {
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        var boxes = control("customDateRectangle")
        verify(!boxes.visible)
        var periods = ["tenDaysRadioButton", "thirtyDaysRadioButton", "sixtyDaysRadioButton"]
        for (var i = 0; i < periods.length; ++i) {
            click(control("customRadioButton"))
            verify(boxes.visible)
            pickDate("fromdateRectangle", "2024-03-0" + (i + 1))
            click(control(periods[i]))
            verify(!boxes.visible)
            verify(control(periods[i]).checked)
            verify(!control("customRadioButton").checked)
            compare(control("fromdateLabel").text, "2024-03-0" + (i + 1))
        }
    }

    function test_datePicking_data() {
        return bothDialogs
    }

    // The export dialog stays beneath the date-range popup; the print dialog, which lies
    // above it, steps aside first.
    function test_datePicking(data) {
        useDialog(data.dialog)
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
        var setButton = findChild(host.exportDateRange, "setDateButton")
        var calls = host.layerCalls.length
        click(control("calimage1"))
        compare(setButton.text, "Set From Date")
        compare(host.layerCalls.slice(calls),
                printing ? ["hideSingle printLogScreen", "show exportDateRange"] : ["show exportDateRange"])
        setDate("2024-03-01")
        verify(dialog.visible)
        click(control("calimage2"))
        compare(setButton.text, "Set To Date")
        setDate("2024-03-31")
        verify(dialog.visible)
        compare(control("fromdateLabel").text, "2024-03-01")
        compare(control("todateLabel").text, "2024-03-31")
    }

    function test_reopeningShowsThePeriodInUse_data() {
        return forBothDialogs([{ tag: "Date Range", y: 476, printY: 410 }])
    }

    function test_reopeningShowsThePeriodInUse(data) {
        useDialog(data.dialog)
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        click(control("thirtyDaysRadioButton"))
        click(control("cancelButton"))
        verify(!dialog.visible)
        openDialog(0)
        verify(control("dateRangeRectangle").visible)
        compare(control("formatrectangle").y, printing ? data.printY : data.y)
    }

    function test_closingKeepsEveryChoice_data() {
        return forBothDialogs([ { tag: "Cancel", close: "cancelButton" }, { tag: "close cross", close: "frameCross" } ])
    }

    function test_closingKeepsEveryChoice(data) {
        useDialog(data.dialog)
        openDialog(0)
        if (!printing)
            click(control("pdfRadioButton"))
        click(control("longRadioButton"))
        setNumbers("3", "8")
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
        pickDate("fromdateRectangle", "2024-03-01")
        var before = JSON.stringify(dialog.controls())
        click(control(data.close))
        verify(!dialog.visible)
        openDialog(0)
        compare(JSON.stringify(dialog.controls()), before)
        verify(control("customDateRectangle").visible)
        verify(control("dateRangeRectangle").visible)
    }
}
