// Log kind switching of the data log browser: one table over the six kinds,
// with and without logs, from a searched state of another kind.
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: testCase
    name: "KindSwitching"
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

    readonly property var tabs: ["titrationBtn", "standardizationBtn", "mkaBtn", "calibrationBtn",
                                 "measurementBtn", "methodsBtn"]

    // What each kind shows and hides (the key items), the data service calls of
    // its switch in their order, its index for the export and print dialogs,
    // and whether it has the Graph and Tabular Data views.
    readonly property var kindTable: [
        { kind: "Titration", tab: "titrationBtn", index: 0, views: true,
          calls: ["resetPoints", "resetTitrationLog", "resetParameters"],
          shown: ["tablerectangle", "titrationscrollview", "rectangle1", "titrationloglistview",
                  "graphrectangleTitration", "titrationsetup", "roundRect"],
          hidden: ["standLog", "mkaLog", "callog", "measureLog", "methodlog", "methodRect", "methodRectangle",
                   "titrantparameters", "standRoundRect"] },
        { kind: "Standardization", tab: "standardizationBtn", index: 1, views: true,
          calls: ["resetStandardizationLog", "resetPoints", "resetParameters"],
          shown: ["standLog", "titrantparameters", "setuprect", "standRoundRect", "graphrectangleTitration"],
          hidden: ["titrationscrollview", "rectangle1", "mkaLog", "callog", "measureLog", "methodlog",
                   "methodRect", "methodRectangle", "titrationsetup"] },
        { kind: "MKA", tab: "mkaBtn", index: 5, views: true,
          calls: ["resetPoints", "resetParameters", "resetMKALog"],
          shown: ["mkaLog", "titrationsetup", "roundRect", "graphrectangleTitration"],
          hidden: ["tablerectangle", "standLog", "callog", "measureLog", "methodlog", "methodRect",
                   "methodRectangle", "titrantparameters", "standRoundRect"] },
        { kind: "Calibration", tab: "calibrationBtn", index: 2, views: false,
          calls: ["resetCalibrationLog"],
          shown: ["callog"],
          hidden: ["tablerectangle", "standLog", "mkaLog", "measureLog", "methodlog", "methodRect",
                   "methodRectangle", "titrantparameters", "titrationsetup", "graphrectangleTitration",
                   "roundRect", "standRoundRect"] },
        { kind: "Measurement", tab: "measurementBtn", index: 3, views: false,
          calls: ["resetMeasurementLog"],
          shown: ["measureLog"],
          hidden: ["titrationscrollview", "standLog", "mkaLog", "callog", "methodlog", "methodRect",
                   "methodRectangle", "titrantparameters", "titrationsetup", "graphrectangleTitration",
                   "roundRect", "standRoundRect"] },
        { kind: "Methods", tab: "methodsBtn", index: 4, views: false,
          calls: ["resetMethodLog", "resetParameters"],
          shown: ["methodlog", "methodRect"],
          hidden: ["tablerectangle", "standLog", "mkaLog", "callog", "measureLog", "titrantparameters",
                   "scrollBarTitration", "scrollBarTitrant"] }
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

    function test_switch_data() {
        var rows = []
        kindTable.forEach(function (k) {
            rows.push({ tag: k.kind + ", empty", k: k, logs: 0 })
            rows.push({ tag: k.kind + ", 2 logs", k: k, logs: 2 })
        })
        return rows
    }

    function test_switch(data) {
        var k = data.k
        for (var kind = 0; kind < kindTable.length; ++kind) {
            for (var n = 0; n < data.logs; ++n)
                dm.addLog(kindTable[kind].kind, "log " + n)
        }
        // Start from another kind, searched, with both views on screen.
        var from = k.kind === "Methods" ? "Titration" : "Methods"
        browser.mode = from
        browser.buttonOnClickCode()
        browser.searchinDataLog("nothing matches")
        verify(child("resetbtn").visible)
        child("tabdatainfo").visible = true
        host.graphForStandardardization.visible = true
        child("nodata").visible = true
        child("mkaAdditionTabDataInfo").visible = true

        dm.clearCalls()
        mouseClick(child(k.tab))

        compare(browser.mode, k.kind)
        compare(dm.calls, k.calls)
        compare([browser.exportIndex, browser.printIndex], [k.index, k.index])
        for (var t = 0; t < tabs.length; ++t)
            compare(String(child(tabs[t]).color), tabs[t] === k.tab ? "#8f8f8f" : "#aeb3b4", tabs[t])
        // One table bound, to the kind's full list.
        for (var m = 0; m < kindTable.length; ++m) {
            var model = modelOf(kindTable[m].kind)
            if (kindTable[m].kind === k.kind)
                compare(model.length, data.logs, "own table")
            else
                compare(model, 0, kindTable[m].kind)
        }
        k.shown.forEach(function (name) { verify(child(name).visible, name + " shown") })
        k.hidden.forEach(function (name) { verify(!child(name).visible, name + " hidden") })
        // Search field idle.
        verify(child("textInput").visible)
        verify(!child("textInput").activeFocus)
        verify(!child("textInputSearchValue").visible)
        verify(!child("searchsmall").visible)
        verify(!child("resetbtn").visible)
        verify(child("searchIcon").visible)
        // Neither view on screen.
        verify(!child("tabdatainfo").visible)
        verify(!host.graphForStandardardization.visible)
        verify(!child("nodata").visible)
        verify(!child("mkaAdditionTabDataInfo").visible)
        verify(!child("downArrow").visible)
        if (k.views)
            compare([child("graphButton").color, child("tabbutton").color].map(String), ["#aeb3b4", "#aeb3b4"])
        // The count decides.
        compare(child("noLog").visible, data.logs === 0)
        compare(child("graphButton").visible, k.views && data.logs > 0)
        compare(child("tabbutton").visible, k.views && data.logs > 0)
        compare(child("dataCountValue").text, String(data.logs))
        if (k.kind === "Methods")
            compare(child("methodRectangle").visible, data.logs > 0)
        compare(child("printButton").enabled, k.kind !== "Methods")
    }

    // The reset's list signal is handled before the count is tested: a kind
    // searched down to nothing and chosen again shows its full list.
    function test_searchedToNothingAndChosenAgain() {
        for (var i = 0; i < 3; ++i)
            dm.addLog("Standardization", "acid " + i)
        mouseClick(child("standardizationBtn"))
        browser.searchinDataLog("base")
        compare(dm.standDataCount, 0)
        compare(child("dataCountValue").text, "0")
        mouseClick(child("standardizationBtn"))
        compare(dm.standDataCount, 3)
        compare(child("dataCountValue").text, "3")
        verify(!child("noLog").visible)
        verify(child("graphButton").visible)
        compare(child("standLog").standlogModel.length, 3)
    }

    function test_showingLandsOnTitration() {
        dm.addLog("Measurement", "m")
        mouseClick(child("measurementBtn"))
        verify(child("measureLog").visible)
        browser.visible = false
        browser.visible = true
        compare(browser.mode, "Titration")
        compare(browser.exportIndex, 0)
        verify(!child("measureLog").visible)
        verify(child("tablerectangle").visible)
        compare(String(child("titrationBtn").color), "#8f8f8f")
        compare(String(child("measurementBtn").color), "#aeb3b4")
    }
}
