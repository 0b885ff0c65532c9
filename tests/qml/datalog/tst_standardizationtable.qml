// The standardisation log table of the data log browser: its cells, the row
// toggle and the cycle click with what they ask of the data service and show
// in the titrant pane, the graph and the point table.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits
import "TableClicks.js" as TableClicks
import "qrc:/LogUnits.js" as Units

TestCase {
    id: testCase
    name: "StandardizationTable"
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
        compare(qmlWarnings.take(), [])
    }

    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function child(name, parent) {
        var item = findChild(parent || browser, name)
        verify(item, name)
        return item
    }

    // A log of a pH electrode with `cycles` cycles, each with a curve of three points.
    function addLog(name, cycles) {
        var log = dm.addLog("Standardization", name)
        log.count = 1
        var titrant = log.titrantSetupModel
        titrant.titrantName = name + " titrant"
        titrant.standardName = name + " standard"
        titrant.standAmount = "Fixed Volume"
        titrant.standAmount_Value = 2.5
        titrant.standAmount_Unit = "mL"
        titrant.resultUnits = "M"
        titrant.noOfEndPoints = 1
        titrant.endPointsValues = 7
        titrant.endPointsValueSecond = 8
        titrant.mcreatedAt = new Date(2021, 4, 3, 10, 0, 0)
        titrant.mupdatedAt = new Date(2021, 4, 4, 11, 0, 0)
        log.electrodeSetupModel.electrodeType = "pH"
        for (var i = 0; i < cycles; ++i) {
            var cycle = dm.addCycle(log)
            cycle.graphPoints = "(" + name + "|" + i + "),(1.5|6.999),(2|7.5)"
        }
        return log
    }

    function show() {
        browser.visible = true
        mouseClick(child("standardizationBtn"))
        verify(child("standLog").visible)
    }

    function rows() {
        var list = child("listview456")
        var found = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var row = list.contentItem.children[i]
            if (row.logRecord !== undefined)
                found.push(row)
        }
        found.sort(function (a, b) { return a.rowIndex - b.rowIndex })
        return found
    }

    function cycleRows(row) {
        var loader = findChild(row, "subItemLoader")
        if (!loader.item)
            return []
        waitForItemPolished(loader.item, Waits.outcomeMs)
        var found = []
        for (var i = 0; i < loader.item.children.length; ++i) {
            if (loader.item.children[i].objectName === "cycleRow")
                found.push(loader.item.children[i])
        }
        return found
    }

    // A click once the table's expanded rows are placed.
    function click(item, x, y) {
        TableClicks.click(testCase, item, x, y)
    }

    function toggle(row) {
        click(findChild(row, "standRowArea"), 300, 20)
    }

    function clickCycle(row, index) {
        click(findChild(cycleRows(row)[index], "cycleRowArea"), 300, 20)
    }

    function arrow(row) {
        return String(findChild(row, "imagedown").source)
    }

    function paneCalls() {
        return dm.calls.filter(function (call) {
            return ["gettitrantList", "cycleTabularData", "cycleImageByteArray", "resetPoints"].indexOf(call) >= 0
        })
    }

    function titrantPane() {
        return child("titrantparameters")
    }

    function test_logCells_data() {
        return [
            { tag: "no calibration", set: function (l) { dm.setCalibrationId(l, 0) },
              cells: { standCell13: "0", standCell14: " ", standCell15: " ", standCell16: " " } },
            { tag: "calibrated pH", set: function (l) {
                dm.setCalibrationId(l, 4); l.avgSlope = 98.26; l.offset = -3.24 },
              cells: { standCell13: "4", standCell15: "98.3%", standCell16: "-3.2 mV", standCell18: "7.0 pH" } },
            { tag: "calibrated Redox", set: function (l) {
                dm.setCalibrationId(l, 4); l.avgSlope = 98.26; l.electrodeSetupModel.electrodeType = "Redox" },
              cells: { standCell15: "98.3 mV/dec", standCell18: "7.0 mV" } },
            { tag: "two end points", set: function (l) {
                l.titrantSetupModel.noOfEndPoints = 2; l.electrodeSetupModel.electrodeType = "Redox" },
              cells: { standCell18: "7.0|8.0 mV" } },
            { tag: "no end point count", set: function (l) { l.titrantSetupModel.noOfEndPoints = 0 },
              cells: { standCell18: "7.0|8.0 pH" } },
            { tag: "fixed volume", set: function (l) { l.titrantSetupModel.standAmount = "Fixed Volume" },
              cells: { standCell6: "2.500 mL" } },
            { tag: "fixed weight", set: function (l) { l.titrantSetupModel.standAmount = "Fixed Weight" },
              cells: { standCell6: "2.500 g" } },
            { tag: "manual 0.1", set: function (l) { manual(l, "0.1") }, cells: { standCell17: "0.1000M" } },
            { tag: "manual 0.05", set: function (l) { manual(l, "0.05") }, cells: { standCell17: "0.05000M" } },
            { tag: "manual 12.3456", set: function (l) { manual(l, "12.3456") }, cells: { standCell17: "12.35M" } },
            { tag: "manual 12345.6", set: function (l) { manual(l, "12345.6") }, cells: { standCell17: "12350M" } },
            { tag: "user-defined names", set: function (l) {
                l.titrantSetupModel.titrantName = ""; l.titrantSetupModel.titrantName_userDefined = "My <b>HCl</b>"
                l.titrantSetupModel.standardName = ""; l.titrantSetupModel.standardName_userDefined = "" },
              cells: { standCell10: "My <b>HCl</b>", standCell11: "" } },
            { tag: "temperature in F", set: function (l) { l.temperature = 25.3; l.temp_unit = 1 },
              cells: { standCell19: "77.54 F" } },
            { tag: "file texts", set: function (l) { l.AvgConc = "0.1012"; l.RSD = "<i>0.2</i>" },
              cells: { standCell4: "0.1012 M", standCell12: "<i>0.2</i>" } }
        ]
    }

    function manual(log, value) {
        log.titrantSetupModel.concInputMode = "Manual Entry"
        log.titrantSetupModel.concInputMode_manualEntry = value
        log.titrantSetupModel.concInputMode_Unit = "M"
    }

    function test_logCells(data) {
        var log = addLog("A", 0)
        data.set(log)
        show()
        var row = rows()[0]
        for (var name in data.cells) {
            var cell = child(name, row)
            compare(cell.text, data.cells[name], name)
            compare(cell.textFormat, Text.PlainText, name)
        }
    }

    function test_cycleCells_data() {
        return [
            { tag: "not in average", incl: 0, text: "No" },
            { tag: "in average", incl: 1, text: "Yes" },
            { tag: "other count", incl: 2, text: "Yes" }
        ]
    }

    function test_cycleCells(data) {
        var log = addLog("A", 1)
        var cycle = log.titrationcycles[0]
        cycle.inclInAvg = data.incl
        cycle.calCon = 0.05
        cycle.veqp = 4.5
        cycle.standAmountValue = 2.5
        show()
        var row = rows()[0]
        toggle(row)
        var cells = cycleRows(row)[0]
        compare([child("cycleCell3", cells).text, child("cycleCell4", cells).text, child("cycleCell5", cells).text,
                 child("cycleCell6", cells).text], [data.text, "0.05000", "4.500", "2.500"])
    }

    function test_emptyTable() {
        show()
        verify(child("standardizationHeader").visible)
        compare(child("listview456").count, 0)
        compare(rows().length, 0)
    }

    function test_toggleAndCollapse() {
        var log = addLog("A", 2)
        show()
        var row = rows()[0]
        dm.clearCalls()
        toggle(row)
        compare(arrow(row), "qrc:/assets/Icons_Misc/WheelPickerArrow_Down.png")
        compare(cycleRows(row).length, 2)
        var titrant = dm.arguments("gettitrantList")
        compare(titrant.length, 6)
        compare(titrant[0], JSON.stringify(log.titrantSetupModel))
        compare(JSON.parse(titrant[1])["1"].value, "titrantName")
        compare(titrant[2], Units.titrantMap(log.titrantSetupModel))
        compare(titrant[3], "pH")
        compare(titrant[4], Qt.formatDateTime(log.titrantSetupModel.mcreatedAt))
        compare(titrant[5], Qt.formatDateTime(log.titrantSetupModel.mupdatedAt))
        compare(titrantPane().listviewTitrantParameters.count, dm.titrantList.length)
        verify(dm.titrantList.length > 0)
        verify(titrantPane().setuprect.visible)
        verify(!host.graphForStandardardization.visible)
        verify(!child("tabdatainfo").visible)
        verify(!child("downArrow").visible)
        compare(dm.currentIndex, -1)
        // The current expanded row keeps its highlight after the pointer leaves.
        mouseMove(testCase, 5, 5)
        verify(log.isitemSelected)

        // The arrow toggles as the row does: the row collapses.
        click(findChild(row, "imagedownArea"))
        compare(arrow(row), "qrc:/assets/Icons_Misc/WheelPickerArrow_Up.png")
        compare(cycleRows(row).length, 0)
        mouseMove(testCase, 5, 5)
        verify(!log.isitemSelected)
        verify(!titrantPane().setuprect.visible)
        compare(dm.currentIndex, -1)
    }

    function test_expandingAnotherRowKeepsTheFirst() {
        var a = addLog("A", 2)
        var b = addLog("B", 2)
        show()
        var r = rows()
        toggle(r[0])
        clickCycle(r[0], 1)
        verify(a.titrationcycles[1].isSelected)
        toggle(r[1])
        compare(cycleRows(r[0]).length, 2)
        mouseMove(testCase, 5, 5)
        verify(!a.isitemSelected)
        verify(b.isitemSelected)
        verify(!a.titrationcycles[1].isSelected)
        compare(dm.currentIndex, -1)
    }

    function test_cycleClick() {
        var log = addLog("A", 3)
        show()
        var row = rows()[0]
        toggle(row)
        dm.clearCalls()
        clickCycle(row, 1)
        compare(paneCalls(), ["gettitrantList", "cycleTabularData", "cycleImageByteArray"])
        compare(dm.arguments("gettitrantList")[0], JSON.stringify(log.titrantSetupModel))
        compare(dm.arguments("cycleTabularData"), [log.titrationcycles[1].graphPoints])
        compare(dm.currentIndex, 1)
        verify(log.titrationcycles[1].isSelected)
        verify(!log.titrationcycles[0].isSelected)
        verify(log.isitemSelected)
        // Neither view was on screen: the graph comes, the pointer under Graph.
        verify(host.graphForStandardardization.visible)
        verify(child("downArrow").visible)
        compare(child("downArrow").x, 1075)
        compare([child("graphButton").color, child("tabbutton").color].map(String), ["#8f8f8f", "#aeb3b4"])
        // The selected cycle keeps its highlight when the pointer leaves it, another
        // loses it (the host's graph lies over the table: out of the way).
        host.graphForStandardardization.visible = false
        mouseMove(cycleRows(row)[1], 300, 20)
        mouseMove(testCase, 5, 5)
        verify(log.titrationcycles[1].isSelected)
        mouseMove(cycleRows(row)[2], 300, 20)
        verify(log.titrationcycles[2].isSelected)
        mouseMove(testCase, 5, 5)
        verify(!log.titrationcycles[2].isSelected)
        verify(log.titrationcycles[1].isSelected)

        // A point table on screen stays, with the new cycle's points.
        host.graphForStandardardization.visible = true
        mouseClick(child("tabbutton"))
        verify(child("tabdatainfo").visible)
        clickCycle(row, 2)
        verify(child("tabdatainfo").visible)
        verify(!host.graphForStandardardization.visible)
        compare(dm.arguments("cycleTabularData"), [log.titrationcycles[2].graphPoints])
        tryCompare(child("pointlist"), "count", 3, Waits.outcomeMs)
    }

    // A cycle under a row of a searched list is that row's log's cycle, though
    // its recorded position is the one in the full list.
    function test_cycleClickInASearchedList() {
        var logs = []
        for (var i = 0; i < 10; ++i) {
            logs.push(addLog(i % 3 === 1 ? "acid " + i : "base " + i, 2))
            for (var c = 0; c < 2; ++c)
                logs[i].titrationcycles[c].logIndex = i
        }
        show()
        browser.searchinDataLog("acid")
        var shown = rows()
        compare(shown.length, 3)
        compare(shown[1].logRecord, logs[4])
        toggle(shown[1])
        dm.clearCalls()
        clickCycle(shown[1], 1)
        verify(logs[4].titrationcycles[1].isSelected)
        verify(logs[4].isitemSelected)
        compare(dm.arguments("cycleTabularData"), [logs[4].titrationcycles[1].graphPoints])
        compare(dm.arguments("gettitrantList")[0], JSON.stringify(logs[4].titrantSetupModel))
        compare(dm.currentIndex, 1)
        for (var j = 0; j < logs.length; ++j) {
            if (j !== 4)
                verify(!logs[j].titrationcycles[0].isSelected && !logs[j].titrationcycles[1].isSelected, "log " + j)
        }
        // The hover of a cycle row highlights that row's cycle.
        mouseMove(cycleRows(shown[1])[0], 300, 20)
        verify(logs[4].titrationcycles[0].isSelected)
        verify(!logs[1].titrationcycles[0].isSelected)
    }

    // A cycle of the log expanded first shows that log's values with its own units.
    function test_cycleClickUsesItsOwnLogsUnits() {
        var a = addLog("A", 2)
        var b = addLog("B", 2)
        b.titrantSetupModel.standAmount = "Fixed Weight"
        b.titrantSetupModel.standAmount_Unit = "g"
        show()
        var r = rows()
        toggle(r[0])
        toggle(r[1])
        compare(JSON.parse(dm.arguments("gettitrantList")[2]).standAmount_Unit, "g")
        clickCycle(r[0], 0)
        var titrant = dm.arguments("gettitrantList")
        compare(titrant[0], JSON.stringify(a.titrantSetupModel))
        compare(JSON.parse(titrant[2]).standAmount_Unit, "mL")
        compare(child("standLog").titrantValues, a.titrantSetupModel)
    }

    // After a toggle the curve of the cycle clicked before is gone.
    function test_toggleDropsTheLastCyclesPoints() {
        addLog("A", 2)
        addLog("B", 2)
        show()
        var r = rows()
        toggle(r[0])
        clickCycle(r[0], 1)
        dm.clearCalls()
        toggle(r[1])
        verify(paneCalls().indexOf("resetPoints") >= 0)
        compare(String(host.graphForStandardardization.imageFromCycle.source), "")
        mouseClick(child("tabbutton"))
        verify(child("nodata").visible)
        verify(!child("tabdatainfo").visible)
    }

    // The point table heads a cycle's readings with the unit of its log's electrode.
    function test_pointTableUnit_data() {
        return [
            { tag: "pH", type: "pH", unit: "pH" },
            { tag: "Redox", type: "Redox", unit: "mV" },
            { tag: "ISE", type: "ISE", unit: "mV" }
        ]
    }

    function test_pointTableUnit(data) {
        var log = addLog("A", 1)
        log.electrodeSetupModel.electrodeType = data.type
        show()
        var row = rows()[0]
        toggle(row)
        clickCycle(row, 0)
        compare(child("tabdatainfo").text2, data.unit)
    }

    // Every visibility change of the table clears the selected cycle.
    function test_visibilityClearsTheCycle() {
        addLog("A", 2)
        show()
        var table = child("standLog")
        var row = rows()[0]
        toggle(row)
        clickCycle(row, 1)
        compare(dm.currentIndex, 1)
        mouseClick(child("titrationBtn"))
        verify(!table.visible)
        compare(dm.currentIndex, -1)
        dm.currentIndex = 1
        mouseClick(child("standardizationBtn"))
        verify(table.visible)
        compare(dm.currentIndex, -1)
        // Back on the kind every row is collapsed and unhighlighted.
        var again = rows()[0]
        compare(arrow(again), "qrc:/assets/Icons_Misc/WheelPickerArrow_Up.png")
        compare(cycleRows(again).length, 0)
        verify(!dm.standLogList[0].isitemSelected)
    }
}
