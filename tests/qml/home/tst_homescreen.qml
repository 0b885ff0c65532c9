// The home screen: the first list update and its one discovery, Refresh, the
// 30 s warning, the no-titrator panel, opening a titrator, the settings menu
// and the About popup.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "HomeScreen"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    property var host

    Component {
        id: hostComponent
        HomeHost {}
    }

    function init() {
        dm.reset()
        titratorManager.reset()
        loginfo.reset()
        titratormodel.reset()
        urlRecorder.clear()
    }

    function cleanup() {
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function item(name, parent) {
        var found = findChild(parent === undefined ? host : parent, name)
        verify(found, name)
        return found
    }

    // Creates the window's stand-in with the home screen shown from the start,
    // as after a language was chosen in an earlier run.
    function showHome() {
        host = createTemporaryObject(hostComponent, testCase, { homeVisible: true })
        verify(host)
    }

    // The pass started by the first list update, once its 0 ms timer has run.
    function startFirstPass() {
        showHome()
        tryCompare(titratorManager, "refreshCount", 1, Waits.outcomeMs)
    }

    function row(index) {
        var list = item("titratorList")
        tryVerify(function() { return list.itemAtIndex(index) !== null }, Waits.outcomeMs, "row " + index)
        return list.itemAtIndex(index)
    }

    // Runs a single-shot timer's handler now instead of waiting for it.
    function fire(timerName) {
        var timer = item(timerName, host.homeScreen)
        timer.stop()
        timer.triggered()
    }

    function test_firstListUpdateStartsOneDiscovery() {
        dm.storeTitrator("K450-1", "Bench 1", "Connected")
        showHome()
        compare(dm.calls, ["getTitratorListFromDB"])
        // The discovery waits for the next turn of the event loop.
        compare(titratorManager.refreshCount, 0)
        tryCompare(titratorManager, "refreshCount", 1, Waits.outcomeMs)
        compare(dm.calls, ["getTitratorListFromDB", "displayStatusNotConnected"])
        compare(item("spinner").visible, true)
        compare(item("inputBlocker").visible, true)
        compare(item("importTimeout").running, true)
        compare(item("noTitratorText").text, "No titrator connected to the network")
        compare(host.homeScreen.isAutoDiscoveryPerformed, true)

        // Neither a later list update nor showing the page again starts another: the
        // discovery's timer is not started again.
        dm.titratorListUpdated()
        host.homeScreen.visible = false
        host.homeScreen.visible = true
        compare(item("startNetworkDiscovery").running, false)
        wait(0)
        compare(titratorManager.refreshCount, 1)
        compare(dm.callCount("getTitratorListFromDB"), 1)
    }

    function test_hiddenPageLoadsWhenFirstShown() {
        host = createTemporaryObject(hostComponent, testCase, { homeVisible: false })
        compare(dm.calls, [])
        host.homeScreen.visible = true
        compare(dm.calls, ["getTitratorListFromDB"])
        tryCompare(titratorManager, "refreshCount", 1, Waits.outcomeMs)
    }

    function test_refreshHasNoTimeout() {
        startFirstPass()
        titratorManager.refreshComplete()
        fire("importTimeout")
        compare(host.warningPopup.shown, [])
        dm.clearCalls()

        mouseClick(item("refreshBtn"))
        compare(titratorManager.refreshCount, 2)
        compare(dm.calls, ["displayStatusNotConnected"])
        compare(host.homeScreen.isImportCompleted, false)
        compare(item("spinner").visible, true)
        compare(item("importTimeout").running, false)
        titratorManager.refreshComplete()
        compare(item("spinner").visible, false)
        compare(item("inputBlocker").visible, false)
    }

    function test_warningOnlyWhilePassIncomplete_data() {
        return [
            { tag: "pass complete", refreshBeforeTimeout: false, warned: false },
            { tag: "Refresh still running at 30 s", refreshBeforeTimeout: true, warned: true }
        ]
    }

    function test_warningOnlyWhilePassIncomplete(data) {
        startFirstPass()
        titratorManager.refreshComplete()
        if (data.refreshBeforeTimeout)
            mouseClick(item("refreshBtn"))
        fire("importTimeout")
        if (data.warned)
            compare(host.warningPopup.shown, [["Warning", "No Titrator detected in the network \nMake sure the device is in the same network"]])
        else
            compare(host.warningPopup.shown, [])
        compare(item("spinner").visible, false)
    }

    function test_panelFollowsCountUntilFirstCompletion() {
        startFirstPass()
        compare(item("nodisplay").visible, true)
        // A titrator answering is listed, but the stored count stays 0.
        dm.reportTitrator("K450-7", "Found", "Connected")
        compare(item("nodisplay").visible, true)
        titratorManager.refreshComplete()
        compare(item("nodisplay").visible, false)
        compare(item("serialText", row(0)).text, "K450-7")
        compare(host.homeScreen.isImportCompleted, true)
    }

    function test_rowShowsTitratorTextsAsPlainText() {
        dm.storeTitrator("<b>K450</b>", "<i>Lab</i>", "Connected", "10.0.0.5", "1.7", "<u>2.0</u>")
        startFirstPass()
        dm.reportTitrator("<b>K450</b>", "<i>Lab</i>", "Connected")
        var first = row(0)
        var texts = {
            serialText: "<b>K450</b>",
            nameText: "Titrator Name: <i>Lab</i>",
            versionText: "Version: <u>2.0</u>",
            statusText: "Connection Status: Connected"
        }
        for (var name in texts) {
            var text = item(name, first)
            compare(text.text, texts[name])
            compare(text.textFormat, Text.PlainText, name)
        }
    }

    function test_rowClickOpensHistory_data() {
        return [
            { tag: "connected", status: "Connected", connected: true, sets: 1 },
            { tag: "not connected", status: "Not Connected", connected: false, sets: 0 },
            { tag: "only exactly Connected", status: "connected", connected: false, sets: 0 }
        ]
    }

    function test_rowClickOpensHistory(data) {
        dm.storeTitrator("K450-1", "Bench 1", "Connected", "169.254.6.6", "1.7")
        dm.storeTitrator("K450-2", "Bench 2", "Connected", "10.0.0.9", "1.6")
        if (data.sets > 0)
            loginfo.addSet("K450-2", "/data/DB_1", "Bench 2", new Date(2021, 2, 7, 9, 5), 1, 2, 3, 4, 5)
        startFirstPass()
        titratorManager.refreshComplete()
        dm.reportTitrator("K450-2", "Bench 2", data.status)
        var logs = host.mainLogsScreen

        mouseClick(item("rowArea", row(1)))
        compare(item("spinner").visible, true)
        compare(item("inputBlocker").visible, true)
        tryCompare(logs, "visible", true, Waits.outcomeMs)
        compare(item("spinner").visible, false)
        compare(item("inputBlocker").visible, false)
        compare(host.homeScreen.visible, true)
        compare(loginfo.calls, ["getTitratorDBFiles:K450-2"])
        compare(logs.serialNo, "K450-2")
        compare(logs.titratorName, "Bench 2")
        compare(logs.ipAddress, "10.0.0.9")
        compare(logs.databaseVersion, "1.6")
        compare(logs.isconnectStatus, data.connected)
        compare(logs.noDisplay, data.sets === 0)
        compare(logs.mainListscroll, true)
        compare(logs.logsarrowImage, true)
        compare(item("titratorImage", logs).source.toString().indexOf(
                    data.connected ? "Lanthor_Titrator_OK.png" : "Lanthor_Titrator_NotConnected.png") >= 0, true)
    }

    // The list is rebuilt between the click and the opening: the clicked
    // titrator still opens, with what its row showed, and the page is usable.
    function test_rowRebuiltBeforeOpening() {
        dm.storeTitrator("K450-1", "Bench 1", "Connected", "169.254.6.6", "1.7")
        startFirstPass()
        titratorManager.refreshComplete()
        dm.reportTitrator("K450-1", "Bench 1", "Connected")
        mouseClick(item("rowArea", row(0)))
        dm.reportTitrator("K450-9", "Newcomer", "Connected")
        dm.displayStatusNotConnected()

        tryCompare(host.mainLogsScreen, "visible", true, Waits.outcomeMs)
        compare(item("spinner").visible, false)
        compare(item("inputBlocker").visible, false)
        compare(host.mainLogsScreen.serialNo, "K450-1")
        compare(host.mainLogsScreen.isconnectStatus, true)
    }

    function test_settingsEntries_data() {
        return [ { tag: "Add IP", entry: "settingEntry0" }, { tag: "Set Language", entry: "settingEntry1" } ]
    }

    function test_settingsEntries(data) {
        startFirstPass()
        titratorManager.refreshComplete()
        var menu = item("settingsMenu")
        mouseClick(item("settingsBlock"))
        compare(menu.visible, true)
        mouseClick(item(data.entry, menu))
        compare(host.homeScreen.visible, false)
        compare(menu.visible, false)
        if (data.tag === "Add IP") {
            compare(host.ipAddresspopup.fromscreen, "Home")
            compare(host.ipAddresspopup.visible, true)
            compare(host.languageSettingScreen.visible, false)
        } else {
            compare(host.languageSettingScreen.isFromSetting, true)
            compare(host.languageSettingScreen.isFromScreen, "Home")
            compare(host.languageSettingScreen.visible, true)
            compare(host.ipAddresspopup.visible, false)
        }
        // Back on the page: no second read, no second discovery.
        host.homeScreen.visible = true
        compare(dm.callCount("getTitratorListFromDB"), 1)
        compare(titratorManager.refreshCount, 1)
    }

    function test_settingsBlockToggles() {
        startFirstPass()
        titratorManager.refreshComplete()
        mouseClick(item("settingsBlock"))
        mouseClick(item("settingsBlock"))
        compare(item("settingsMenu").visible, false)
    }

    function test_aboutPopup() {
        startFirstPass()
        titratorManager.refreshComplete()
        var about = host.aboutScreen
        mouseClick(item("aboutItem", host.homeScreen))
        compare(about.visible, true)
        compare(about.fromscreen, "Home")
        compare(host.homeScreen.visible, true)
        compare(about.title, "About")
        compare(about.popupheight, 200)
        compare(item("versionValue", about).text, "V0.1.1")

        // The link opens the page and the popup stays; a second click opens it again.
        mouseClick(item("link", about))
        mouseClick(item("link", about))
        compare(urlRecorder.opened, [about.linkValue, about.linkValue])
        verify(about.linkValue.indexOf("https://example.com/") === 0)
        compare(about.visible, true)

        mouseClick(item("closeArea", about))
        compare(about.visible, false)
        compare(host.homeScreen.visible, true)
    }

    function test_aboutReturnsToOpener_data() {
        return [
            { tag: "Logs", screen: "mainLogsScreen" },
            { tag: "DataLogs", screen: "dataLog" },
            { tag: "other", screen: "" }
        ]
    }

    function test_aboutReturnsToOpener(data) {
        host = createTemporaryObject(hostComponent, testCase, { homeVisible: false })
        var about = host.aboutScreen
        about.fromscreen = data.tag
        about.visible = true
        mouseClick(item("closeArea", about))
        compare(about.visible, false)
        var screens = ["homeScreen", "mainLogsScreen", "dataLog"]
        for (var i = 0; i < screens.length; ++i)
            compare(host[screens[i]].visible, screens[i] === data.screen, screens[i])
    }
}
