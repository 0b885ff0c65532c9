// The data log browser's frame: kinds, the data service's row and list
// signals, coalesced rebinding while a file loads, and the kind tabs.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "DataLogFrame"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    property var host
    property var browser

    Component {
        id: hostComponent
        DataLogHost {}
    }

    function init() {
        dm.reset()
        host = createTemporaryObject(hostComponent, testCase)
        browser = host.dataLog
        browser.visible = true
        compare(qmlWarnings.take(), [])
    }

    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function child(name) {
        var item = findChild(browser, name)
        verify(item, name)
        return item
    }

    readonly property var kindTable: [
        { kind: "Titration", tab: "titrationBtn", count: "dataCount", list: "titrationLogList",
          view: function () { return child("listview123") }, views: true, index: 0, reset: "resetTitrationLog" },
        { kind: "Standardization", tab: "standardizationBtn", count: "standDataCount", list: "standLogList",
          view: function () { return child("standLog") }, views: true, index: 1, reset: "resetStandardizationLog" },
        { kind: "MKA", tab: "mkaBtn", count: "mkaCount", list: "mkaLogList",
          view: function () { return child("mkaLog") }, views: true, index: 5, reset: "resetMKALog" },
        { kind: "Calibration", tab: "calibrationBtn", count: "calDataCount", list: "calibrationLogList",
          view: function () { return child("callog") }, views: false, index: 2, reset: "resetCalibrationLog" },
        { kind: "Measurement", tab: "measurementBtn", count: "measureDataCount", list: "measurementLogList",
          view: function () { return child("measureLog") }, views: false, index: 3, reset: "resetMeasurementLog" },
        { kind: "Methods", tab: "methodsBtn", count: "methodDataCount", list: "methodLogList",
          view: function () { return child("methodlog") }, views: false, index: 4, reset: "resetMethodLog" }
    ]

    function modelOf(kind) {
        switch (kind) {
        case "Titration": return child("listview123").model
        case "Standardization": return child("standLog").standlogModel
        case "MKA": return child("mkaLog").mkaModel
        case "Calibration": return child("callog").callogModel
        case "Measurement": return child("measureLog").measurelogmodel
        case "Methods": return child("methodlog").methodmodel
        }
    }

    function selectKind(kind) {
        var tab = child(kindTable.filter(function (k) { return k.kind === kind })[0].tab)
        mouseClick(tab)
        compare(browser.mode, kind)
    }

    function test_startsOnTitrationWhenShown() {
        compare(browser.mode, "Titration")
        compare(browser.exportIndex, 0)
        compare(child("titrationBtn").color, "#8f8f8f")
        verify(child("noLog").visible)
        verify(!child("graphButton").visible)
        compare(dm.callCount("resetTitrationLog"), 1)
    }

    function test_kindSignals_data() {
        return kindTable.map(function (k) { return { tag: k.kind, k: k } })
    }

    // A list signal of the selected kind rebinds its view, stores and shows the
    // count; a list signal of another kind changes nothing; a row of any kind
    // hides the no-logs pane.
    function test_kindSignals(data) {
        var k = data.k
        selectKind(k.kind)
        compare(browser.exportIndex, k.index)
        compare(browser.printIndex, k.index)
        compare(child(k.tab).color, "#8f8f8f")
        verify(k.view().visible)
        verify(child("noLog").visible, "an empty kind shows the no-logs pane")
        compare(child("graphButton").visible, false)
        compare(child("dataCountValue").text, "0")

        dm.addLog(k.kind, "first")
        verify(!child("noLog").visible)
        compare(dm[k.count], 1)
        compare(child("dataCountValue").text, "1")
        compare(modelOf(k.kind).length, 1)
        compare(child("graphButton").visible, k.views)
        compare(child("tabbutton").visible, k.views)

        // Rows of every other kind: the count stays, no model is touched, the
        // no-logs pane is hidden whatever the kind.
        for (var i = 0; i < kindTable.length; ++i) {
            var other = kindTable[i]
            if (other.kind === k.kind)
                continue
            child("noLog").visible = true
            dm.addLog(other.kind, "other")
            verify(!child("noLog").visible, other.kind)
            compare(dm[other.count], 0, other.kind)
            compare(modelOf(other.kind), 0, other.kind)
            compare(child("dataCountValue").text, "1")
        }

        // Selecting another kind refreshes it through its reset.
        var next = kindTable[(kindTable.indexOf(k) + 1) % kindTable.length]
        dm.clearCalls()
        selectKind(next.kind)
        compare(dm.callCount(next.reset), 1)
        compare(dm[next.count], 1)
        compare(child("dataCountValue").text, "1")
        verify(!child("noLog").visible)
        compare(modelOf(k.kind), 0)
        verify(!k.view().visible)
    }

    function test_tabHover() {
        var tab = child("standardizationBtn")
        mouseMove(tab, 10, 10)
        compare(tab.color, "#8f8f8f")
        mouseMove(browser, 5, 400)
        compare(tab.color, "#aeb3b4")
        var own = child("titrationBtn")
        mouseMove(own, 10, 10)
        mouseMove(browser, 5, 400)
        compare(own.color, "#8f8f8f")
    }

    function test_unknownModeDoesNothing() {
        dm.clearCalls()
        browser.mode = "titration"
        browser.buttonOnClickCode()
        compare(dm.calls, [])
        compare(browser.mode, "titration")
    }

    function test_showingAgainReturnsToTitration() {
        selectKind("Calibration")
        browser.visible = false
        browser.visible = true
        compare(browser.mode, "Titration")
        compare(child("textInput").text, "Search")
    }

    // Loading: 200 logs, one per 10 ms tick, then finished(). The count label
    // follows every row; the view is rebound rarely, so the rows built (the
    // list's length summed over the view's model changes) stay far below the
    // 20,000 that a rebind per row would build.
    SignalSpy {
        id: finishedSpy
        target: dm
        signalName: "finished"
    }

    function test_loadingRebindsRarely() {
        var view = child("listview123")
        var built = 0
        var rebinds = 0
        var counter = function () {
            ++rebinds
            built += view.model ? view.model.length : 0
        }
        view.modelChanged.connect(counter)
        var labels = []
        var loader = Qt.createQmlObject("import QtQuick 2.7; Timer { interval: 10; repeat: true }", testCase)
        var added = 0
        loader.triggered.connect(function () {
            dm.addLog("Titration", "log " + added)
            ++added
            labels.push(child("dataCountValue").text)
            if (added === 200) {
                loader.stop()
                dm.finishLoading()
            }
        })
        loader.start()
        tryCompare(finishedSpy, "count", 1, Waits.outcomeMs)
        view.modelChanged.disconnect(counter)
        loader.destroy()
        for (var i = 0; i < 200; ++i)
            compare(labels[i], String(i + 1))
        compare(view.count, 200)
        compare(dm.dataCount, 200)
        verify(built < 1000, "rows built: " + built + " in " + rebinds + " rebinds")
    }

    function test_loadPauseShowsTheLastRows() {
        for (var i = 0; i < 30; ++i)
            dm.addLog("Titration", "log " + i)
        // No finished(): the view catches up once the rows stop coming.
        tryCompare(child("listview123"), "count", 30, Waits.outcomeMs)
    }

    // Export and Print over the six kinds, empty and not.
    function test_exportAndPrint_data() {
        var rows = []
        kindTable.forEach(function (k) {
            rows.push({ tag: k.kind + " empty", k: k, logs: 0 })
            rows.push({ tag: k.kind + " with logs", k: k, logs: 2 })
        })
        return rows
    }

    function test_exportAndPrint(data) {
        for (var i = 0; i < data.logs; ++i)
            dm.addLog(data.k.kind, "log")
        selectKind(data.k.kind)
        mouseClick(child("exportButton"))
        if (data.logs === 0) {
            compare(host.warningPopup.shown, [["Warning", "There are no logs to export"]])
            verify(!host.exportDataLogPopUp.visible)
        } else {
            compare(host.warningPopup.shown, [])
            compare(browser.typeExport, 1)
            verify(host.exportDataLogPopUp.visible)
            compare(host.exportDataLogPopUp.dateRangeRectangle, false)
        }
        host.warningPopup.shown = []
        var print = child("printButton")
        mouseMove(print, 10, 10)
        mouseClick(print)
        if (data.k.kind === "Methods") {
            compare(print.color, "#eceeee", "no hover on Methods")
            compare(host.warningPopup.shown, [])
            verify(!host.printLogScreen.visible)
        } else if (data.logs === 0) {
            compare(print.color, "#d4d6d6")
            compare(host.warningPopup.shown, [["Warning", "There are no logs to print"]])
            verify(!host.printLogScreen.visible)
        } else {
            compare(browser.typeExport, 2)
            verify(host.printLogScreen.visible)
            compare(host.printLogScreen.dateRangeRectangle, false)
        }
    }

    function test_logsReturnsToTheSets() {
        dm.addLog("Calibration", "cal")
        selectKind("Calibration")
        dm.clearCalls()
        mouseClick(findChild(browser, "logsItem"))
        compare(dm.calls[0], "resetAll")
        verify(!browser.visible)
        verify(host.mainLogsScreen.visible)
        compare(browser.mode, "Titration")
    }

    function test_homeHidesTheBrowser() {
        host.graphForStandardardization.visible = true
        mouseClick(findChild(browser, "homeItem"))
        verify(!browser.visible)
        verify(!host.graphForStandardardization.visible)
        verify(host.homeScreen.visible)
    }

    function test_settingsEntries_data() {
        return [
            { tag: "Add IP", index: 0, screen: "ipAddresspopup" },
            { tag: "Set Language", index: 1, screen: "languageSettingScreen" }
        ]
    }

    function test_settingsEntries(data) {
        mouseClick(findChild(browser, "settingsBlock"))
        verify(findChild(browser, "settingsMenu").visible)
        mouseClick(findChild(browser, "settingEntry" + data.index))
        verify(!browser.visible)
        verify(!findChild(browser, "settingsMenu").visible)
        var screen = host[data.screen]
        verify(screen.visible)
        if (data.index === 0)
            compare(screen.fromscreen, "DataLogs")
        else
            compare([screen.isFromSetting, screen.isFromScreen], [true, "DataLogs"])
    }

    function test_viewButtons() {
        dm.addLog("Titration", "a")
        var graph = child("graphButton")
        var table = child("tabbutton")
        mouseClick(graph)
        compare(browser.mode1, "Graph")
        verify(host.graphForStandardardization.visible)
        compare(child("downArrow").x, 1075)
        compare([graph.color, table.color].map(String), ["#8f8f8f", "#aeb3b4"])
        mouseClick(table)
        compare(browser.mode1, "Tabular Data")
        verify(!host.graphForStandardardization.visible)
        verify(child("nodata").visible, "no curve points: no data")
        compare(child("downArrow").x, 1187)
    }

    // Hovering Graph while Tabular Data is chosen and leaving restores it.
    function test_viewButtonHover() {
        dm.addLog("Titration", "a")
        var graph = child("graphButton")
        mouseClick(child("tabbutton"))
        mouseMove(graph, 10, 10)
        compare(String(graph.color), "#8f8f8f")
        mouseMove(browser, 5, 400)
        compare(String(graph.color), "#aeb3b4")
        compare(String(child("tabbutton").color), "#8f8f8f")
    }

    function test_fun() {
        var date = new Date(2024, 2, 5, 14, 7, 9)
        compare(browser.fun(date), Qt.formatDateTime(date))
        compare(browser.getFormattedDate(date), "3/5/2024")
    }
}
