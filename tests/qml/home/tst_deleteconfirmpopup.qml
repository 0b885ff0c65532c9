// The delete confirmation popup: Yes deletes each selected set, reports the
// outcome a second later and returns with no selection; No keeps everything.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "DeleteConfirmPopup"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    readonly property string serial: "K450-5"
    property var host
    property var popup

    Component {
        id: hostComponent
        HomeHost {}
    }

    function init() {
        dm.reset()
        titratorManager.reset()
        loginfo.reset()
        titratormodel.reset()
        host = createTemporaryObject(hostComponent, testCase, { homeVisible: false })
        verify(host)
        popup = host.deletePopUp
    }

    function cleanup() {
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function item(name, parent) {
        var found = findChild(parent === undefined ? popup : parent, name)
        verify(found, name)
        return found
    }

    function path(name) {
        return "/data/DBFolder/" + serial + "/" + name
    }

    // Sets A, B, C (and D) of the titrator, listed on the sets screen, with the
    // given ones selected and handed to the popup as Delete does.
    function ask(selected, extraSets) {
        var names = ["DB_A", "DB_B", "DB_C"].concat(extraSets || [])
        for (var i = 0; i < names.length; ++i)
            loginfo.addSet(serial, path(names[i]), "Bench", new Date(2021, 2, 7 + i), 1, 1, 1, 1, 1)
        loginfo.getTitratorDBFiles(serial)
        var logs = host.mainLogsScreen
        logs.serialNo = serial
        logs.insertArray = selected.map(path)
        logs.visible = false
        popup.dbArray = selected.map(path)
        popup.serialNo = serial
        popup.visible = true
        loginfo.clearCalls()
    }

    function test_deleteThreeSets_data() {
        return [
            { tag: "every set", extra: [], undeletable: [], left: 0,
              report: "Selected history file(s) deleted" },
            { tag: "a set remains", extra: ["DB_D"], undeletable: [], left: 1,
              report: "Selected history file(s) deleted" },
            { tag: "one cannot be deleted", extra: [], undeletable: ["DB_B"], left: 1,
              report: "1 of 3 selected history file(s)\ncould not be deleted" }
        ]
    }

    function test_deleteThreeSets(data) {
        ask(["DB_A", "DB_B", "DB_C"], data.extra)
        loginfo.setUndeletable(data.undeletable.map(path))
        var timer = item("deleteTimer")
        mouseClick(item("yesBtn"))
        compare(loginfo.dBArrayLength, 3)
        compare(loginfo.calls, [
            "deleteHistoryFiles:" + path("DB_A") + "|" + serial + "|0",
            "deleteHistoryFiles:" + path("DB_B") + "|" + serial + "|1",
            "deleteHistoryFiles:" + path("DB_C") + "|" + serial + "|2"
        ])
        // Only the last deletion signals: one wait, one report.
        compare(timer.running, true)
        compare(item("spinner").visible, true)
        compare(popup.busy, true)
        compare(host.warningPopup.shown, [])

        tryCompare(popup, "visible", false, Waits.outcomeMs)
        compare(loginfo.calls.length, 4)
        compare(loginfo.calls[3], "getTitratorDBFiles:" + serial)
        compare(host.warningPopup.shown, [["Delete Log", data.report]])
        compare(item("spinner").visible, false)
        compare(host.mainLogsScreen.visible, true)
        compare(host.mainLogsScreen.insertArray, [])
        compare(host.mainLogsScreen.noDisplay, data.left === 0)
        compare(loginfo.titratorInfo.length, data.left)
    }

    function test_deleteOneSet() {
        ask(["DB_B"])
        mouseClick(item("yesBtn"))
        compare(loginfo.dBArrayLength, 1)
        compare(loginfo.calls, ["deleteHistoryFiles:" + path("DB_B") + "|" + serial + "|0"])
        tryCompare(popup, "visible", false, Waits.outcomeMs)
        compare(host.warningPopup.shown, [["Delete Log", "Selected history file(s) deleted"]])
    }

    // Yes, No and the screens beneath take no click while the deletion is reported.
    function test_busyTakesNoClicks() {
        ask(["DB_A"])
        mouseClick(item("yesBtn"))
        var calls = loginfo.calls.length
        mouseClick(item("noBtn"))
        mouseClick(item("yesBtn"))
        mouseClick(popup, 100, 100)
        compare(popup.visible, true)
        compare(host.mainLogsScreen.visible, false)
        compare(loginfo.calls.length, calls)
        compare(host.fallThroughClicks, 0)
        tryCompare(popup, "visible", false, Waits.outcomeMs)
    }

    function test_noKeepsSelection() {
        ask(["DB_A", "DB_C"])
        mouseClick(item("noBtn"))
        compare(popup.visible, false)
        compare(host.mainLogsScreen.visible, true)
        compare(host.mainLogsScreen.insertArray, [path("DB_A"), path("DB_C")])
        compare(loginfo.calls, [])
        compare(item("deleteTimer").running, false)
        compare(host.warningPopup.shown, [])
    }

    function test_texts() {
        compare(popup.title, "Delete Log")
        compare(popup.crossimage, false)
    }
}
