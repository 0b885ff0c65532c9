// Shared set-up of the export and print tests: a fresh host over the fakes, a kind's list
// of ten logs (ids apart and out of time order, numbered 10 for the newest down to 1),
// and the dialog's controls by name.
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: testCase
    when: windowShown
    visible: true
    width: 1366
    height: 704

    // The host's dialog that a test of the case drives: the case's own at the start of
    // every test, another one after useDialog().
    property string defaultDialog: "exportDataLogPopUp"
    property string dialogName: defaultDialog
    readonly property bool printing: dialogName === "printLogScreen"
    property var host
    property var dialog
    property var progress

    // Ids of the ten logs, newest first: the log numbered n has ids[10 - n].
    readonly property var ids: [57, 12, 88, 30, 5, 71, 44, 19, 96, 3]
    readonly property var kindNames: ({ 0: "Titration", 1: "Standardization", 2: "Calibration",
                                        3: "Measurement", 4: "Methods", 5: "MKA" })

    Component {
        id: hostComponent
        ExportHost {}
    }

    function init() {
        dm.reset()
        reportController.reset()
        host = createTemporaryObject(hostComponent, testCase)
        useDialog(defaultDialog)
        progress = host.exportinProgressPopUp
        compare(qmlWarnings.take(), [])
    }

    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function idOf(number) {
        return ids[10 - number]
    }

    // Ten logs of the kind; `keyOf(number)` gives the search key of each.
    function fillLogs(kind, keyOf) {
        for (var i = 0; i < 10; ++i) {
            var log = dm.addLog(kindNames[kind], keyOf ? keyOf(10 - i) : "log")
            log.id = ids[i]
            log.count = 10 - i
        }
    }

    // The data service's search of each kind, as the browser calls it.
    readonly property var searches: ({ 0: "searchText", 1: "searchFieldText", 2: "calibrationSearch",
                                       3: "measurementSearch", 4: "methodSearch", 5: "mkaSearch" })

    // The browser's search of the kind for `text`: the kind's list shows the logs whose key
    // holds it.
    function search(kind, text) {
        dm[searches[kind]](text)
    }

    function useDialog(name) {
        dialogName = name
        dialog = host[name]
    }

    // Opens the dialog as the browser's Export or Print button does.
    function openDialog(kind) {
        host.dataLog.exportIndex = kind
        host.dataLog.printIndex = kind
        host.dataLog.typeExport = printing ? 2 : 1
        dialog.visible = true
        dialog.dateRangeRectangle = false
    }

    function control(name) {
        var item = findChild(dialog, name)
        verify(item, name)
        return item
    }

    function popupItem(name) {
        var item = findChild(progress, name)
        verify(item, name)
        return item
    }

    function click(item) {
        verify(item.visible, item.objectName + " shown")
        mouseClick(item)
    }

    // Runs a running timer's handler now, as its tick would, and stops the timer so that it
    // does not tick by itself as well: the test drives the dialog's and the popup's timers
    // instead of waiting for them.
    function fire(timer) {
        verify(timer.running, timer.objectName + " running")
        timer.stop()
        timer.triggered()
    }

    // The dialog's Export or Print button.
    function actionClick() {
        click(control(printing ? "printButton" : "exportButton"))
    }

    // A date picked through a date box or calendar on the date-range page, which hands
    // it back and shows the print dialog again after it stepped aside.
    function pickDate(box, text) {
        click(control(box))
        setDate(text)
        verify(dialog.visible)
    }

    function setNumbers(from, to) {
        control("exportDropdown").currentIndex = 1
        control("toNoTextInput").text = from
        control("noTextInput").text = to
    }

    // What the user does on the date-range page that a date box opened: turns the
    // wheels to the day ("yyyy-MM-dd") and presses the set button.
    function setDate(text) {
        var page = host.exportDateRange
        verify(page.visible)
        var parts = text.split("-")
        findChild(page, "datePage").today = new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]))
        page.setCurrentDate()
        mouseClick(findChild(page, "setDateButton"))
        verify(!page.visible)
    }

    // The controller's signals for a run of `count` reports.
    function reports(count) {
        var steps = ["max " + count]
        for (var k = 1; k <= count; ++k)
            steps.push("report " + k)
        steps.push("done")
        return steps
    }

    function lastRequest() {
        var requests = reportController.requests
        return requests[requests.length - 1]
    }

    function lastShown() {
        var shown = host.warningPopup.shown
        return shown[shown.length - 1]
    }

    // What the Export or Print click leaves when it refuses: a message over the open
    // dialog and nothing started.
    function verifyRefused(message) {
        compare(host.warningPopup.shown.length, 1)
        compare(lastShown(), ["Warning", message])
        verify(dialog.visible)
        verify(!progress.visible)
        verify(!control(printing ? "printTimer" : "exportTimer").running)
        compare(reportController.writes, [])
    }
}
