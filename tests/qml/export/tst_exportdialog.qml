// The export dialog: its checks before anything starts, the Export click, the
// numbers typed against the logs shown, and its layout and kept choices.
import QtQuick 2.7
import QtTest 1.2

ExportCase {
    name: "ExportDialog"

    readonly property string numbersMessage: "Enter the numbers of two logs shown,\nthe lower number first"

    function test_numbersNameTheLogsCounted() {
        fillLogs(0)
        openDialog(0)
        setNumbers("2", "5")
        reportController.script = reports(4)
        for (var run = 1; run <= 2; ++run) {
            exportClick()
            tryVerify(function () { return reportController.requests.length === run }, 3000)
            // Dismissing the completion message closes the dialog; the browser opens it again.
            tryVerify(function () { return !progress.visible }, 1500)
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
        return [
            { tag: "empty box", numbers: ["", "5"], message: numbersMessage },
            { tag: "0", numbers: ["0", "5"], message: numbersMessage },
            { tag: "above the newest", numbers: ["2", "11"], message: numbersMessage },
            { tag: "text", numbers: ["abc", "5"], message: numbersMessage },
            { tag: "not whole", numbers: ["2.5", "5"], message: numbersMessage },
            { tag: "reversed", numbers: ["5", "2"], message: numbersMessage },
            { tag: "a number no shown log carries", search: true, numbers: ["4", "7"], message: numbersMessage },
            { tag: "empty list, All Data", empty: true, range: 0, message: "There are no logs to export" },
            { tag: "empty list, Date Range", empty: true, range: 2, message: "There are no logs to export" },
            { tag: "Custom without a to-date", range: 2, from: "2024-03-01",
              message: "Choose the last day of the range" }
        ]
    }

    function test_refused(data) {
        if (!data.empty)
            fillLogs(0, function (number) { return [10, 7, 3].indexOf(number) >= 0 ? "kept" : "other" })
        if (data.search)
            dm.searchText("kept")
        openDialog(0)
        if (data.numbers)
            setNumbers(data.numbers[0], data.numbers[1])
        if (data.range !== undefined)
            control("exportDropdown").currentIndex = data.range
        if (data.from !== undefined) {
            click(control("customRadioButton"))
            click(control("fromdateRectangle"))
            dialog.changeDates(data.from)
        }
        exportClick()
        verifyRefused(data.message)
    }

    function test_customWithoutFromDateHasNoLowerLimit() {
        fillLogs(3)
        openDialog(3)
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
        click(control("toDateRectangle"))
        dialog.changeDates("2024-03-31")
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
        var before = new Date()
        wait(20)
        var writesBefore = reportController.writes.length

        exportClick()

        compare(reportController.writes.slice(writesBefore), ["isPrint=false", "isCSV=true", "fileType=" + data.fileType])
        verify(dialog.dateTime.getTime() >= before.getTime() + 20)
        verify(dialog.dateTime.getTime() <= new Date().getTime())
        verify(progress.visible)
        verify(dialog.visible)
        var bar = popupItem("progressBar")
        compare(bar.minimumValue, 0.4)
        compare(bar.value, 0.4)
        compare(bar.maximumValue, 1)
        wait(1700)
        compare(reportController.requests.length, 0)
        tryVerify(function () { return reportController.requests.length === 1 }, 1000)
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

    function test_rangeLayout_data() {
        return [
            { tag: "All Data", index: 0, numbers: false, period: false, y: 364 },
            { tag: "Number Range", index: 1, numbers: true, period: false, y: 420 },
            { tag: "Date Range", index: 2, numbers: false, period: true, y: 476 }
        ]
    }

    function test_rangeLayout(data) {
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        control("exportDropdown").currentIndex = data.index
        compare(control("numberRangeRectangle").visible, data.numbers)
        compare(control("dateRangeRectangle").visible, data.period)
        compare(control("formatrectangle").y, data.y)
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
            click(control("fromdateRectangle"))
            dialog.changeDates("2024-03-0" + (i + 1))
            click(control(periods[i]))
            verify(!boxes.visible)
            verify(control(periods[i]).checked)
            verify(!control("customRadioButton").checked)
            compare(control("fromdateLabel").text, "2024-03-0" + (i + 1))
        }
    }

    function test_datePicking() {
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
        click(control("calimage1"))
        compare(host.exportDateRange.names, [1])
        compare(host.layerCalls[host.layerCalls.length - 1], "show exportDateRange")
        dialog.changeDates("2024-03-01")
        click(control("calimage2"))
        compare(host.exportDateRange.names, [1, 2])
        dialog.changeDates("2024-03-31")
        compare(control("fromdateLabel").text, "2024-03-01")
        compare(control("todateLabel").text, "2024-03-31")
    }

    function test_reopeningShowsThePeriodInUse() {
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        click(control("thirtyDaysRadioButton"))
        click(control("cancelButton"))
        verify(!dialog.visible)
        openDialog(0)
        verify(control("dateRangeRectangle").visible)
        compare(control("formatrectangle").y, 476)
    }

    function test_closingKeepsEveryChoice_data() {
        return [ { tag: "Cancel", close: "cancelButton" }, { tag: "close cross", close: "frameCross" } ]
    }

    function test_closingKeepsEveryChoice(data) {
        openDialog(0)
        click(control("pdfRadioButton"))
        click(control("longRadioButton"))
        setNumbers("3", "8")
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
        click(control("fromdateRectangle"))
        dialog.changeDates("2024-03-01")
        var before = JSON.stringify(dialog.controls())
        click(control(data.close))
        verify(!dialog.visible)
        openDialog(0)
        compare(JSON.stringify(dialog.controls()), before)
        verify(control("customDateRectangle").visible)
        verify(control("dateRangeRectangle").visible)
    }
}
