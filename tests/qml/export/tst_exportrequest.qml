// The export request over every log kind, range entry, file type and format, as the
// export and print dialogs hand it to the report controller when their timers fire.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/ExportRequest.js" as ExportRequest

ExportCase {
    name: "ExportRequest"

    // The whole range of the int that holds a log's id, the window of "All Data".
    readonly property int intMin: -2147483648
    readonly property int intMax: 2147483647

    // The range entries; offsets of ten logs whose smallest id is 3 and largest 96, and
    // among the logs numbered 2 to 5 (ids 96, 19, 44, 71) 19 and 96.
    readonly property var ranges: [
        { tag: "All Data", index: 0, exportBy: "All", min: intMin, max: intMax, extra: {} },
        { tag: "Number Range 2 to 5", index: 1, numbers: ["2", "5"], exportBy: "Data Set", min: "19", max: "96",
          extra: {} },
        { tag: "10 Days", index: 2, period: "tenDaysRadioButton", exportBy: "Date Range", min: 3, max: 96,
          extra: { lastDays: "10" } },
        { tag: "30 Days", index: 2, period: "thirtyDaysRadioButton", exportBy: "Date Range", min: 3, max: 96,
          extra: { lastDays: "30" } },
        { tag: "60 Days", index: 2, period: "sixtyDaysRadioButton", exportBy: "Date Range", min: 3, max: 96,
          extra: { lastDays: "60" } },
        { tag: "no period", index: 2, exportBy: "Date Range", min: 3, max: 96, extra: { lastDays: "60" } },
        { tag: "Custom", index: 2, period: "customRadioButton", dates: ["2024-03-01", "2024-03-31"],
          exportBy: "Date Range", min: 3, max: 96, extra: { fromDate: "2024-03-01", toDate: "2024-03-31" } }
    ]

    readonly property var exportOf: ({ 0: "Titration Log", 1: "Titrant Log", 2: "Calibration Log",
                                       3: "Direct Measure Log", 5: "Titration Log" })

    function test_request_data() {
        var rows = []
        var kinds = [0, 1, 2, 3, 5]
        // The print dialog builds the same request with "Report" for its file type.
        var dialogs = [{ name: "exportDataLogPopUp", tag: "", fileTypes: [0, 1] },
                       { name: "printLogScreen", tag: "Print, ", fileTypes: [0] }]
        for (var d = 0; d < dialogs.length; ++d) {
            for (var k = 0; k < kinds.length; ++k) {
                for (var r = 0; r < ranges.length; ++r) {
                    for (var f = 0; f < dialogs[d].fileTypes.length; ++f) {
                        var csv = dialogs[d].fileTypes[f]
                        for (var sh = 0; sh < 2; ++sh) {
                            rows.push({ tag: dialogs[d].tag + kindNames[kinds[k]] + ", " + ranges[r].tag
                                             + (csv ? ", CSV" : ", PDF") + (sh ? ", Short" : ", Long"),
                                        dialog: dialogs[d].name,
                                        kind: kinds[k], range: ranges[r], csv: csv === 1, short: sh === 1,
                                        // A flag the request must change, or keep, as the kind says.
                                        mkaBefore: kinds[k] === 0 ? true : kinds[k] === 5 ? false : (rows.length % 2 === 0) })
                        }
                    }
                }
            }
        }
        return rows
    }

    function test_request(data) {
        useDialog(data.dialog)
        fillLogs(data.kind)
        openDialog(data.kind)
        if (!printing)
            click(data.csv ? control("csvRadioButton") : control("pdfRadioButton"))
        click(data.short ? control("shortRadioButton") : control("longRadioButton"))
        control("exportDropdown").currentIndex = data.range.index
        if (data.range.numbers)
            setNumbers(data.range.numbers[0], data.range.numbers[1])
        if (data.range.period)
            click(control(data.range.period))
        if (data.range.dates) {
            pickDate("fromdateRectangle", data.range.dates[0])
            pickDate("toDateRectangle", data.range.dates[1])
        }
        reportController.isMka = data.mkaBefore

        dialog.reportPrint()

        compare(reportController.requests.length, 1)
        var request = lastRequest()
        var expected = { exportOf: exportOf[data.kind], fileType: data.csv ? "CSV" : "Report",
                         format: data.short ? "short" : "Long", exportBy: data.range.exportBy,
                         recordOffsetMin: data.range.min, recordOffsetMax: data.range.max }
        for (var key in data.range.extra)
            expected[key] = data.range.extra[key]
        compare(Object.keys(request).sort(), Object.keys(expected).sort())
        for (key in expected) {
            compare(typeof request[key], typeof expected[key], key)
            compare(request[key], expected[key], key)
        }
        compare(reportController.isMka, data.kind === 0 ? false : data.kind === 5 ? true : data.mkaBefore)
        if (data.range.numbers) {
            compare(control("toNoTextInput").text, data.range.numbers[0])
            compare(control("noTextInput").text, data.range.numbers[1])
        }
    }

    function test_singleLogIsTheWholeWindow() {
        var log = dm.addLog("Calibration", "only")
        log.id = 41
        log.count = 1
        openDialog(2)
        control("exportDropdown").currentIndex = 2
        dialog.reportPrint()
        compare(lastRequest().recordOffsetMin, 41)
        compare(lastRequest().recordOffsetMax, 41)
    }

    // "All Data" while a search narrows the list, for every kind with a request and both
    // dialogs: the shown logs (numbers 7, 5 and 4: ids 30, 71 and 44) leave out the oldest and
    // the newest log and those with the smallest and largest ids (3 and 96); a search that
    // shows none of the kind leaves it as many logs. The offsets cover every id of the kind,
    // and every id an int holds from 1 up (a titrator's ids), as numbers the controller reads
    // as whole ones: numbers within the int range.
    function test_allDataWhileASearchNarrowsTheList_data() {
        var rows = []
        var kinds = [0, 1, 2, 3, 5]
        var dialogs = [{ name: "exportDataLogPopUp", tag: "Export" }, { name: "printLogScreen", tag: "Print" }]
        var searches = [{ tag: "3 of 10 shown", text: "kept", shown: 3 }, { tag: "none shown", text: "nothing", shown: 0 }]
        for (var d = 0; d < dialogs.length; ++d) {
            for (var k = 0; k < kinds.length; ++k) {
                for (var s = 0; s < searches.length; ++s)
                    rows.push({ tag: dialogs[d].tag + ", " + kindNames[kinds[k]] + ", " + searches[s].tag,
                                dialog: dialogs[d].name, kind: kinds[k], search: searches[s] })
            }
        }
        return rows
    }

    function test_allDataWhileASearchNarrowsTheList(data) {
        useDialog(data.dialog)
        fillLogs(data.kind, function (number) { return [7, 5, 4].indexOf(number) >= 0 ? "kept" : "other" })
        search(data.kind, data.search.text)
        compare(ExportRequest.shownLogs(dm, data.kind).length, data.search.shown)
        openDialog(data.kind)

        actionClick()
        compare(host.warningPopup.shown, [])
        fire(control(printing ? "printTimer" : "exportTimer"))

        compare(reportController.requests.length, 1)
        var request = lastRequest()
        compare(request.exportBy, "All")
        compare(request.exportOf, exportOf[data.kind])
        var min = request.recordOffsetMin
        var max = request.recordOffsetMax
        compare(typeof min, "number")
        compare(typeof max, "number")
        verify(Number.isInteger(min) && Number.isInteger(max), min + " to " + max)
        verify(min >= intMin && max <= intMax, min + " to " + max)
        verify(min <= 1 && max === intMax, min + " to " + max)
        for (var i = 0; i < ids.length; ++i)
            verify(ids[i] >= min && ids[i] <= max, ids[i] + " outside " + min + " to " + max)
        // The list stays as the search left it.
        compare(ExportRequest.shownLogs(dm, data.kind).length, data.search.shown)
    }
}
