// The print dialog's Print click and the request its timer hands over, the end of a print
// run (completion, or the printer error when a report did not reach the printer) and the
// printer error popup.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

ExportCase {
    id: printCase
    name: "PrintDialog"
    defaultDialog: "printLogScreen"

    // What happened, in order: the controller's writes and the popups' changes.
    property var events: []
    property string language: "english"

    function note(event) {
        var all = events.slice()
        all.push(event)
        events = all
    }

    Connections {
        target: reportController
        function onRecorded() {
            var writes = reportController.writes
            if (writes.length > 0 && printCase.events.length < 50)
                printCase.note(writes[writes.length - 1])
        }
    }

    Connections {
        target: printCase.dialog ? printCase.dialog : null
        function onVisibleChanged() { printCase.note("dialog " + (printCase.dialog.visible ? "shown" : "hidden")) }
    }

    Connections {
        target: printCase.progress ? printCase.progress : null
        function onVisibleChanged() { printCase.note("progress " + (printCase.progress.visible ? "shown" : "hidden")) }
        function onDynamicTimerChanged() { printCase.note("dynamicTimer " + printCase.progress.dynamicTimer) }
    }

    // The English catalogue, installed over another one, brings the source texts back.
    function cleanup() {
        if (language !== "english")
            ls.updateLanguage("english")
        language = "english"
        compare(qmlWarnings.take(), [])
    }

    function errorItem(name) {
        var item = findChild(host.errorMsgPopUP, name)
        verify(item, name)
        return item
    }

    function test_printClick_data() {
        return [
            { tag: "progress popup left open" },
            { tag: "progress popup closed in between", closeProgress: true }
        ]
    }

    function test_printClick(data) {
        fillLogs(0)
        openDialog(0)
        // What an export and a finished run leave behind.
        progress.dynamicTimer = 0
        reportController.isCSV = true
        reportController.isPrint = false
        events = []

        actionClick()

        compare(events, ["dynamicTimer 25", "isCSV=false", "isPrint=true", "dialog hidden", "progress shown"])
        compare(host.layerCalls[host.layerCalls.length - 1], "hideSingle printLogScreen")
        compare(progress.title, "Print in Progress")
        if (data.closeProgress) {
            mouseClick(popupItem("closeArea"))
            verify(!progress.visible)
        }
        // The request goes out on the dialog's timer, not at the click.
        compare(reportController.requests.length, 0)
        verify(control("printTimer").running)
        tryVerify(function () { return reportController.requests.length === 1 }, Waits.outcomeMs)
        compare(lastRequest().fileType, "Report")
        compare(reportController.writes.slice(-2), ["isMka=false", "exportInput"])
    }

    function test_endOfTheRun_data() {
        return [
            { tag: "every report printed", script: reports(3), complete: true },
            { tag: "no printer", script: ["max 3", "report 1", "fail ", "report 2", "fail ", "report 3", "fail ",
                                          "done"] },
            { tag: "one report not printed", script: ["max 2", "report 1", "report 2", "fail ", "done"] },
            { tag: "no printer, progress popup closed", closeProgress: true,
              script: ["max 1", "report 1", "fail ", "done"] },
            { tag: "records not read", script: ["max 3", "report 1", "report 2", "report 3", "unread 2", "done"],
              unread: "Reports written: 1 of 3\nRecords that could not be read: 2" }
        ]
    }

    function test_endOfTheRun(data) {
        fillLogs(0)
        openDialog(0)
        reportController.script = data.script
        actionClick()
        if (data.closeProgress)
            mouseClick(popupItem("closeArea"))
        tryVerify(function () { return reportController.requests.length === 1 }, Waits.outcomeMs)
        if (data.unread) {
            // The popup stays and says what was not printed.
            tryCompare(progress, "showsFailure", true, Waits.outcomeMs)
            verify(progress.visible)
            compare(progress.title, "Print Failed")
            compare(popupItem("message").text, data.unread)
            compare(host.warningPopup.shown, [])
            verify(!host.errorMsgPopUP.visible)
            return
        }
        tryVerify(function () { return host.warningPopup.visible || host.errorMsgPopUP.visible }, Waits.outcomeMs)
        verify(!progress.visible)
        verify(!dialog.visible)
        if (data.complete) {
            compare(host.warningPopup.shown, [["Print Complete", "Print is completed"]])
            verify(!host.errorMsgPopUP.visible)
        } else {
            compare(host.warningPopup.shown, [])
            verify(host.errorMsgPopUP.visible)
            compare(host.layerCalls[host.layerCalls.length - 1], "show errorMsgPopUP")
        }
        // Nothing follows: the popup's timer has stopped, and a late tick changes no popup.
        var tick = popupItem("simpletimer")
        verify(!tick.running)
        var calls = host.layerCalls.length
        tick.triggered()
        compare(host.layerCalls.length, calls)
        compare(host.warningPopup.shown.length, data.complete ? 1 : 0)
    }

    // Another set opened between the click and the request: the run ends at once with
    // the message, and the progress popup is not left waiting.
    function test_logsGoneBeforeTheRequest() {
        fillLogs(5)
        openDialog(5)
        actionClick()
        verify(progress.visible)
        dm.reset()
        tryVerify(function () { return host.warningPopup.shown.length === 1 }, Waits.outcomeMs)
        compare(lastShown(), ["Warning", "There are no logs to print"])
        verify(!progress.visible)
        compare(reportController.requests.length, 0)
    }

    function test_errorPopup_data() {
        return [
            { tag: "English", message: "Printer is not Connected!" },
            { tag: "German", catalogue: "german", message: "Drucker ist nicht verbunden!" }
        ]
    }

    function test_errorPopup(data) {
        if (data.catalogue) {
            language = data.catalogue
            ls.updateLanguage(data.catalogue)
        }
        host.errorMsgPopUP.visible = true
        compare(host.errorMsgPopUP.title, "Error")
        compare(errorItem("message").text, data.message)
        mouseClick(errorItem("closeArea"))
        verify(!host.errorMsgPopUP.visible)
        compare(host.layerCalls, ["hideSingle errorMsgPopUP"])
    }
}
