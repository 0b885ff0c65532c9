// Titration row and cycle selection of the data log browser: what a row toggle
// and a cycle click ask of the data service and show in the panes, the graph
// and the point table; the Tabular Data button; the temperature cell.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits
import "TableClicks.js" as TableClicks
import "qrc:/LogUnits.js" as Units

TestCase {
    id: testCase
    name: "TitrationSelection"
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

    // A log whose cycles carry curves of `points` points, the first at (position, cycle).
    function addLog(name, cycles, sampleAmount, position) {
        var log = dm.addLog("Titration", name)
        var setup = log.titrationSetupModel
        setup.titrationType = "Direct Titration"
        setup.titrationTechnique = "Equivalence Pt."
        setup.noOfEndPoints = 1
        setup.displayUnits = "pH"
        setup.sampleAmount = sampleAmount || "Fixed Volume"
        setup.sampleAmountValue = 10
        setup.mcreatedAt = new Date(2021, 4, 3, 10, 0, 0)
        setup.mupdatedAt = new Date(2021, 4, 4, 11, 0, 0)
        log.titrantSetupModel.titrantName = name + " titrant"
        log.titrantSetupModel.concInputMode_Unit = "M"
        log.electrodeSetupModel.electrodeType = "pH"
        log.electrodeSetupModel.resolution = 0.01
        for (var i = 0; i < cycles; ++i) {
            var cycle = dm.addCycle(log)
            cycle.logIndex = position === undefined ? 0 : position
            cycle.graphPoints = "(" + (position || 0) + "|" + i + "),(1.5|6.999),(2|7.5)"
        }
        return log
    }

    function show() {
        browser.visible = true
        verify(child("tablerectangle").visible)
    }

    function rows() {
        var list = child("listview123")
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
        click(findChild(row, "logRowArea"), 300, 20)
    }

    function clickCycle(row, index) {
        click(findChild(cycleRows(row)[index], "cycleRowArea"), 300, 20)
    }

    function paneCalls() {
        return dm.calls.filter(function (call) {
            return ["gettitrantionList", "gettitrantList", "cycleTabularData", "cycleImageByteArray"].indexOf(call) >= 0
        })
    }

    function setup() {
        return child("titrationsetup")
    }

    function test_toggleBuildsThePanes() {
        var log = addLog("A", 2)
        show()
        dm.clearCalls()
        toggle(rows()[0])
        compare(paneCalls(), ["gettitrantionList", "gettitrantList"])
        var titration = dm.arguments("gettitrantionList")
        compare(titration.length, 6)
        compare(titration[0], JSON.stringify(log.titrationSetupModel))
        compare(JSON.parse(titration[1])["30"].value, "sampleAmountValue")
        compare(titration[2], JSON.stringify(log.electrodeSetupModel))
        compare(titration[3], Units.titrationMap(log.electrodeSetupModel, log.titrantSetupModel, log.titrationSetupModel))
        compare(titration[4], Qt.formatDateTime(log.titrationSetupModel.mcreatedAt))
        compare(titration[5], Qt.formatDateTime(log.titrationSetupModel.mupdatedAt))
        var titrant = dm.arguments("gettitrantList")
        compare(titrant.length, 6)
        compare(titrant[0], JSON.stringify(log.titrantSetupModel))
        compare(JSON.parse(titrant[1])["1"].value, "titrantName")
        compare(titrant[2], Units.titrantMap(log.titrantSetupModel))
        compare(titrant[3], "pH")
        compare(titrant[4], Qt.formatDateTime(log.titrantSetupModel.mcreatedAt))
        compare(titrant[5], Qt.formatDateTime(log.titrantSetupModel.mupdatedAt))
        // The builders announce nothing: the panes show the new rows only
        // because their models are assigned after both calls.
        compare(setup().titrantParameter.count, 29)
        compare(setup().titrationParameter.count, 49)
        verify(setup().titrantParam.visible)
        compare(String(setup().titrantParametersBtn.color), "#8f8f8f")
        compare(setup().image6.x, 54)
        compare(child("tabdatainfo").text2, "pH")
        compare(dm.currentIndex, -1)
        verify(!host.graphForStandardardization.visible)
        // Every cycle takes its own log's display unit.
        compare(log.titrationcycles[0].displayUnit, "pH")
    }

    function test_cycleClickShowsTheCycle() {
        var log = addLog("A", 3)
        show()
        var row = rows()[0]
        toggle(row)
        dm.clearCalls()
        clickCycle(row, 1)
        compare(paneCalls(), ["cycleTabularData", "cycleImageByteArray", "gettitrantionList", "gettitrantList"])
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

        // A point table on screen stays, with the new cycle's points.
        mouseClick(child("tabbutton"))
        verify(child("tabdatainfo").visible)
        clickCycle(row, 2)
        verify(child("tabdatainfo").visible)
        verify(!host.graphForStandardardization.visible)
        compare(child("downArrow").x, 1187)
        compare(dm.arguments("cycleTabularData"), [log.titrationcycles[2].graphPoints])
        tryCompare(child("pointlist"), "count", 3, Waits.outcomeMs)
    }

    function test_collapseHidesTheSelection() {
        addLog("A", 2)
        show()
        var row = rows()[0]
        toggle(row)
        clickCycle(row, 0)
        click(setup().titrationParametersBtn)
        verify(setup().titrationScroll.visible)
        toggle(row)
        verify(!setup().titrantParam.visible)
        verify(!setup().titrationParam.visible)
        verify(!setup().titrantScroll.visible)
        verify(!setup().titrationScroll.visible)
        verify(!host.graphForStandardardization.visible)
        verify(!child("tabdatainfo").visible)
        verify(!child("downArrow").visible)
        compare(dm.currentIndex, -1)
        compare(cycleRows(row).length, 0)
    }

    // A cycle under a row of a searched list is that row's log's cycle, though
    // its recorded position is the one in the full list.
    function test_cycleClickInASearchedList() {
        var logs = []
        for (var i = 0; i < 10; ++i)
            logs.push(addLog(i % 3 === 1 ? "acid " + i : "base " + i, 2, "Fixed Volume", i))
        show()
        browser.searchinDataLog("acid")
        var shown = rows()
        compare(shown.length, 3)
        compare(shown[1].logRecord, logs[4])
        toggle(shown[1])
        dm.clearCalls()
        clickCycle(shown[1], 1)
        verify(logs[4].titrationcycles[1].isSelected)
        compare(dm.arguments("cycleTabularData"), [logs[4].titrationcycles[1].graphPoints])
        compare(dm.arguments("gettitrantionList")[0], JSON.stringify(logs[4].titrationSetupModel))
        compare(dm.currentIndex, 1)
        for (var j = 0; j < logs.length; ++j) {
            if (j !== 4)
                verify(!logs[j].titrationcycles[0].isSelected && !logs[j].titrationcycles[1].isSelected, "log " + j)
        }
    }

    // A cycle of the log expanded first shows that log's values with its own units.
    function test_cycleClickUsesItsOwnLogsUnits() {
        var a = addLog("A", 2, "Fixed Volume")
        var b = addLog("B", 2, "Fixed Weight")
        show()
        var r = rows()
        toggle(r[0])
        toggle(r[1])
        compare(JSON.parse(dm.arguments("gettitrantionList")[3]).sampleAmountValue_Unit, "grams")
        clickCycle(r[0], 0)
        var titration = dm.arguments("gettitrantionList")
        compare(titration[0], JSON.stringify(a.titrationSetupModel))
        compare(JSON.parse(titration[3]).sampleAmountValue_Unit, "mL")
        compare(browser.titrationValues, a.titrationSetupModel)
        var list = setup().titrationParameter
        var found = false
        for (var i = 0; i < dm.titrationList.length; ++i) {
            if (dm.titrationList[i].heading.indexOf("Sample Amount Value") === 0) {
                compare(dm.titrationList[i].dataValue, "10 mL")
                found = true
            }
        }
        verify(found)
        compare(list.count, dm.titrationList.length)
    }

    // After a toggle the curve of the cycle clicked before is gone.
    function test_toggleDropsTheLastCyclesPoints() {
        addLog("A", 2)
        addLog("B", 2)
        show()
        var r = rows()
        toggle(r[0])
        clickCycle(r[0], 1)
        toggle(r[1])
        compare(String(host.graphForStandardardization.imageFromCycle.source), "")
        mouseClick(child("tabbutton"))
        verify(child("nodata").visible)
        verify(!child("tabdatainfo").visible)
    }

    function test_tabularData_data() {
        return [
            { tag: "titration, no point", kind: "Titration", points: 0, table: false, notice: true },
            { tag: "titration, one point", kind: "Titration", points: 1, table: false, notice: true },
            { tag: "titration, two points", kind: "Titration", points: 2, table: true, notice: false },
            { tag: "standardisation, no point", kind: "Standardization", points: 0, table: false, notice: true },
            { tag: "standardisation, one point", kind: "Standardization", points: 1, table: false, notice: true },
            { tag: "standardisation, two points", kind: "Standardization", points: 2, table: true, notice: false },
            { tag: "MKA, two points", kind: "MKA", points: 2, table: false, notice: false, additions: true },
            { tag: "MKA, no point", kind: "MKA", points: 0, table: false, notice: false, additions: true }
        ]
    }

    function test_tabularData(data) {
        dm.addLog(data.kind, "log")
        show()
        browser.mode = data.kind
        browser.buttonOnClickCode()
        dm.setPointCount(data.points)
        host.graphForStandardardization.visible = true
        mouseClick(child("tabbutton"))
        compare(child("tabdatainfo").visible, data.table)
        compare(child("nodata").visible, data.notice)
        compare(child("mkaAdditionTabDataInfo").visible, data.additions === true)
        verify(!host.graphForStandardardization.visible)
        verify(child("downArrow").visible)
        compare(child("downArrow").x, 1187)
        compare(browser.mode1, "Tabular Data")
    }

    function test_pointCells() {
        addLog("A", 0)
        show()
        dm.cycleTabularData("(1.5|6.999),(7|0.004)")
        mouseClick(child("tabbutton"))
        var list = child("pointlist")
        tryCompare(list, "count", 2, Waits.outcomeMs)
        tryVerify(function () { return list.itemAtIndex(1) !== null }, Waits.outcomeMs)
        var texts = []
        for (var i = 0; i < 2; ++i) {
            var row = list.itemAtIndex(i)
            texts.push(findChild(row, "pointx").text, findChild(row, "pointy").text)
            compare(findChild(row, "pointx").textFormat, Text.PlainText)
        }
        compare(texts, ["1.50", "7.00", "7.00", "0.00"])
    }

    function test_temperatureCell_data() {
        return [
            { tag: "25.04 C", value: 25.04, unit: 0, text: "25.0 C" },
            { tag: "25.3 F", value: 25.3, unit: 1, text: "77.54 F" },
            { tag: "25 F", value: 25, unit: 1, text: "77 F" },
            { tag: "0 F", value: 0, unit: 1, text: "32 F" },
            { tag: "-3.2 F", value: -3.2, unit: 1, text: "26.240000000000002 F" }
        ]
    }

    function test_temperatureCell(data) {
        var log = addLog("A", 0)
        log.temperature = data.value
        log.temp_unit = data.unit
        show()
        compare(findChild(rows()[0], "logCell23").text, data.text)
    }

    // The uncalled time formatter follows the 12 o'clock rule of the report rows.
    function test_getFormattedTime_data() {
        return [
            { tag: "13:05:09", date: new Date(2021, 2, 7, 13, 5, 9), text: "1:5:9 PM" },
            { tag: "00:07:45", date: new Date(2021, 2, 7, 0, 7, 45), text: "12:7:45 AM" },
            { tag: "12:00:00", date: new Date(2021, 2, 7, 12, 0, 0), text: "12:0:0 PM" },
            { tag: "23:59:59", date: new Date(2021, 2, 7, 23, 59, 59), text: "11:59:59 PM" }
        ]
    }

    function test_getFormattedTime(data) {
        compare(browser.getFormattedTime(data.date), data.text)
    }
}
