// The progress popup over scripted runs of the report controller: completion, a run
// without reports, a file without report records, reports not written, records that
// could not be read, a small run after a large one, and a run whose popup the user
// closed while it waited.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

ExportCase {
    name: "ExportProgress"

    readonly property string folder: "/tmp/home/Downloads/ZelkaZothK450/TitrationReport"

    // Export clicked on ten titration logs and the dialog's timer fired: returns once the
    // request went out, before the popup's tick that ends the run.
    function runExport(script) {
        reportController.script = script
        var before = reportController.requests.length
        actionClick()
        verify(progress.visible)
        fire(control("exportTimer"))
        compare(reportController.requests.length, before + 1)
    }

    function test_completion() {
        fillLogs(0)
        openDialog(0)
        runExport(reports(3))
        var bar = popupItem("progressBar")
        compare(bar.minimumValue, 3)
        compare(bar.value, 3)
        compare(bar.maximumValue, 3)
        verify(progress.visible)
        compare(progress.title, "Export in Progress")
        compare(popupItem("message").text, "Logs will be saved in Downloads folder")
        tryVerify(function () { return !progress.visible }, Waits.outcomeMs)
        compare(lastShown(), ["Export Complete", "Export is completed"])
    }

    function test_runWithoutReports() {
        fillLogs(0)
        openDialog(0)
        runExport(reports(0))
        tryVerify(function () { return !progress.visible }, Waits.outcomeMs)
        compare(host.warningPopup.shown, [["Warning", "No log lies in the chosen range"]])
        verify(!popupItem("simpletimer").running)
    }

    function test_fileWithoutReports() {
        fillLogs(0)
        openDialog(0)
        runExport(["max 0", "none", "done"])
        tryVerify(function () { return !progress.visible }, Waits.outcomeMs)
        compare(host.warningPopup.shown, [["Warning", "This history file holds no reports of these logs"]])
    }

    function test_recordsNotRead_data() {
        return [
            { tag: "some read", script: ["max 5", "report 1", "report 2", "report 3", "report 4", "report 5",
                                         "unread 2", "done"],
              text: "Reports written: 3 of 5\nRecords that could not be read: 2" },
            { tag: "none read", script: ["max 4", "unread 4", "done"],
              text: "Reports written: 0 of 4\nRecords that could not be read: 4" },
            { tag: "unread and not written",
              script: ["max 3", "report 1", "report 2", "fail " + folder + "/b.pdf", "report 3", "unread 1", "done"],
              text: "Reports written: 1 of 3\nRecords that could not be read: 1\n"
                    + "1 of 3 reports were not written to the folder\n" + folder },
            // One request of several kinds ("All Logs"): the counts of every kind.
            { tag: "two kinds", script: ["max 2", "report 1", "report 2", "done", "max 3", "report 1",
                                         "fail " + folder + "/b.pdf", "report 2", "report 3", "unread 1", "done"],
              text: "Reports written: 3 of 5\nRecords that could not be read: 1\n"
                    + "1 of 5 reports were not written to the folder\n" + folder },
            { tag: "first report of each kind not written",
              script: ["max 1", "report 1", "fail " + folder + "/a.pdf", "done", "max 1", "report 1",
                       "fail " + folder + "/b.pdf", "done"],
              text: "Reports written: 0 of 2\n2 of 2 reports were not written to the folder\n" + folder }
        ]
    }

    function test_recordsNotRead(data) {
        fillLogs(0)
        openDialog(0)
        runExport(data.script)
        tryCompare(progress, "showsFailure", true, Waits.outcomeMs)
        verify(progress.visible)
        compare(progress.title, "Export Failed")
        compare(popupItem("message").text, data.text)
        compare(host.warningPopup.shown, [])
    }

    function test_reportsNotWritten() {
        fillLogs(0)
        openDialog(0)
        // The second report fails in both of its files; it counts once.
        runExport(["max 3", "report 1", "report 2", "fail " + folder + "/SN1001_T2_Tsum.csv",
                   "fail " + folder + "/SN1001_T2_Tdata1.csv", "report 3", "done"])
        tryCompare(progress, "showsFailure", true, Waits.outcomeMs)
        verify(progress.visible)
        compare(progress.title, "Export Failed")
        compare(popupItem("message").text,
                "Reports written: 2 of 3\n1 of 3 reports were not written to the folder\n" + folder)
        verify(!popupItem("progressBar").visible)
        verify(!popupItem("simpletimer").running)
        compare(host.warningPopup.shown, [])

        // Closed by its cross, the dialog beneath it takes the next export, which starts clean.
        mouseClick(popupItem("closeArea"))
        verify(!progress.visible)
        runExport(reports(2))
        verify(!progress.showsFailure)
        tryVerify(function () { return !progress.visible }, Waits.outcomeMs)
        compare(lastShown(), ["Export Complete", "Export is completed"])
    }

    function test_smallRunAfterALargeOne() {
        fillLogs(0)
        openDialog(0)
        runExport(reports(10))
        tryVerify(function () { return !progress.visible }, Waits.outcomeMs)
        runExport(reports(2))
        compare(popupItem("progressBar").maximumValue, 2)
        tryVerify(function () { return !progress.visible }, Waits.outcomeMs)
        compare(host.warningPopup.shown, [["Export Complete", "Export is completed"],
                                          ["Export Complete", "Export is completed"]])
    }

    function test_closedWhileWaiting_data() {
        return [
            { tag: "completion", script: reports(2), shown: [["Export Complete", "Export is completed"]] },
            { tag: "failure", script: ["max 1", "report 1", "fail " + folder + "/a.pdf", "done"], failure: true }
        ]
    }

    function test_closedWhileWaiting(data) {
        fillLogs(0)
        openDialog(0)
        reportController.script = data.script
        actionClick()
        mouseClick(popupItem("closeArea"))
        verify(!progress.visible)
        tryVerify(function () { return reportController.requests.length === 1 }, Waits.outcomeMs)
        if (data.failure) {
            tryVerify(function () { return progress.visible }, Waits.outcomeMs)
            verify(progress.showsFailure)
            compare(popupItem("message").text,
                    "Reports written: 0 of 1\n1 of 1 reports were not written to the folder\n" + folder)
        } else {
            tryVerify(function () { return host.warningPopup.shown.length === 1 }, Waits.outcomeMs)
            compare(host.warningPopup.shown, data.shown)
        }
    }

    function test_signalsOfNoRunEndInNoMessage() {
        reportController.script = reports(1)
        reportController.exportInput({})
        // Their end sets no tick going, and a tick nonetheless shows nothing.
        var tick = popupItem("simpletimer")
        verify(!tick.running)
        tick.triggered()
        verify(!progress.visible)
        compare(host.warningPopup.shown, [])
        compare(host.layerCalls, [])
    }
}
