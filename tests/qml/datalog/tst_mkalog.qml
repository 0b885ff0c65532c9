// MKA log table of the data log browser with its parameter panes and the MKA
// addition table: cell formats, numbering, row toggles, cycle clicks (also in
// a searched list and across logs with different units) and hover rules.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits
import "TableClicks.js" as TableClicks
import "qrc:/LogUnits.js" as Units

TestCase {
    id: testCase
    name: "MkaLog"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    property var host
    property var browser
    property var table

    Component {
        id: hostComponent
        DataLogHost {}
    }

    function init() {
        dm.reset()
        host = createTemporaryObject(hostComponent, testCase)
        browser = host.dataLog
        browser.visible = true
        table = child("mkaLog")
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

    // An MKA log named `name` with `cycles` cycles, numbered `count`.
    function addLog(name, cycles, count, sampleAmount) {
        var log = dm.addLog("MKA", name)
        log.count = count === undefined ? 1 : count
        log.AvgConc = "0.2500"
        log.rsd = "1.2"
        var setup = log.titrationSetupModel
        setup.resultUnits = "ppm"
        setup.sampleAmount = sampleAmount || "Fixed Volume"
        setup.sampleAmountValue = 2.5
        setup.totalSolutionVolume = 50
        setup.sampleIDValue = name + " sample"
        setup.blankConcentration = 0.05
        setup.displayUnits = "mV"
        setup.mcreatedAt = new Date(2021, 4, 3, 10, 0, 0)
        setup.mupdatedAt = new Date(2021, 4, 4, 11, 0, 0)
        log.titrantSetupModel.titrantName = name + " titrant"
        log.titrantSetupModel.titrantConcentrationValue = 0.1
        log.titrantSetupModel.titrantConcentration = "M"
        log.electrodeSetupModel.iseType = "Fluoride"
        log.electrodeSetupModel.electrodeName = "F-ISE"
        for (var i = 0; i < cycles; ++i) {
            var cycle = dm.addCycle(log)
            cycle.inclAvg = 1
            cycle.slope = -57.26
            cycle.avgVolume = 1.5
        }
        return log
    }

    function chooseMka() {
        mouseClick(child("mkaBtn"))
        verify(table.visible)
    }

    function rows() {
        var list = child("mkaList", table)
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
        var found = []
        for (var i = 0; i < loader.item.children.length; ++i) {
            if (loader.item.children[i].objectName === "cycleRow")
                found.push(loader.item.children[i])
        }
        return found
    }

    function cell(row, name) {
        return child(name, row).text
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

    function setup() {
        return child("titrationsetup")
    }

    function additionTexts() {
        var list = child("pointlist", child("mkaAdditionTabDataInfo"))
        var found = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var row = list.contentItem.children[i]
            if (row.objectName === "additionRow") {
                found.push([1, 2, 3, 4, 5].map(function (n) { return child("additionCell" + n, row).text }))
            }
        }
        found.sort(function (a, b) { return Number(a[0]) - Number(b[0]) })
        return found
    }

    function test_logRowCells_data() {
        return [
            { tag: "titrant conc. below 0.1", field: "titrantConcentrationValue", value: 0.05,
              cell: "logCell15", text: "0.05000 M" },
            { tag: "titrant conc. 0.1", field: "titrantConcentrationValue", value: 0.1, cell: "logCell15", text: "0.1000 M" },
            { tag: "titrant conc. whole", field: "titrantConcentrationValue", value: 123456,
              cell: "logCell15", text: "123500 M" },
            { tag: "fixed volume", field: "sampleAmount", value: "Fixed Volume", amount: 2.5,
              cell: "logCell9", text: "2.5000 mL" },
            { tag: "fixed weight", field: "sampleAmount", value: "Fixed Weight", amount: 0.1234567,
              cell: "logCell9", text: "0.1235 g" },
            { tag: "blank conc.", field: "blankConcentration", value: 0.05, cell: "logCell17", text: "0.05000 M" },
            { tag: "total volume", field: "totalSolutionVolume", value: 50, cell: "logCell10", text: "50.000 mL" },
            { tag: "average conc.", field: "resultUnits", value: "ppm", cell: "logCell4", text: "0.2500 ppm" }
        ]
    }

    function test_logRowCells(data) {
        var log = addLog("A", 0)
        if (data.field === "titrantConcentrationValue")
            log.titrantSetupModel.titrantConcentrationValue = data.value
        else
            log.titrationSetupModel[data.field] = data.value
        if (data.amount !== undefined)
            log.titrationSetupModel.sampleAmountValue = data.amount
        chooseMka()
        compare(cell(rows()[0], data.cell), data.text)
    }

    function test_cycleRowCells_data() {
        return [
            { tag: "slope", field: "slope", value: -57.26, cell: "cycleCell5", text: "-57.3 mV/dec" },
            { tag: "volume", field: "avgVolume", value: 1.5, cell: "cycleCell19", text: "1.500" },
            { tag: "left out", field: "inclAvg", value: 0, cell: "cycleCell3", text: "No" },
            { tag: "included", field: "inclAvg", value: 1, cell: "cycleCell3", text: "Yes" },
            { tag: "concentration", field: "avgCalconc", value: 0.05, cell: "cycleCell4", text: "0.05000" },
            { tag: "precision", field: "avgPrecision", value: 2.5, cell: "cycleCell6", text: "2.5 %" },
            { tag: "end point", field: "avgmVvalue", value: 12, cell: "cycleCell20", text: "12.0" }
        ]
    }

    function test_cycleRowCells(data) {
        var log = addLog("A", 1)
        log.mkacycles[0][data.field] = data.value
        chooseMka()
        toggle(rows()[0])
        compare(cell(cycleRows(rows()[0])[0], data.cell), data.text)
        compare(cell(cycleRows(rows()[0])[0], "cycleCell1"), "1")
    }

    function test_additionCells() {
        var log = addLog("A", 1)
        var first = dm.addAddition(log.titrationModel.id, 1)
        first.volume = 1
        first.calConc = 0.5
        first.mVvalue = 12
        first.precision = 999
        var second = dm.addAddition(log.titrationModel.id, 1)
        second.volume = 2
        second.calConc = 1
        second.mVvalue = -3.25
        second.precision = 2.5
        dm.addAddition(log.titrationModel.id + 1, 1)
        chooseMka()
        toggle(rows()[0])
        clickCycle(rows()[0], 0)
        verify(child("mkaAdditionTabDataInfo").visible)
        compare(additionTexts(), [["1", "1.000", "0.500", "12.0", "-"], ["2", "2.000", "1.000", "-3.3", "2.5%"]])
    }

    // N logs show N…1; a narrowing search keeps each row's number.
    function test_numbering() {
        var names = ["keep", "drop", "drop", "keep", "drop", "keep"]
        for (var i = 0; i < names.length; ++i)
            addLog(names[i], 0, names.length - i)
        chooseMka()
        // The list grows to its content height in steps: every row exists once it has.
        tryVerify(function () { return rows().length === 6 }, Waits.outcomeMs)
        compare(rows().map(function (row) { return cell(row, "logCell1") }), ["6", "5", "4", "3", "2", "1"])
        browser.searchinDataLog("keep")
        tryVerify(function () { return rows().length === 3 }, Waits.outcomeMs)
        compare(rows().map(function (row) { return cell(row, "logCell1") }), ["6", "3", "1"])
    }

    function test_expandAndCollapse() {
        var log = addLog("A", 2)
        chooseMka()
        dm.setPaneRows(1, 40)
        var row = rows()[0]
        toggle(row)
        row = rows()[0]
        verify(log.isitemSelected)
        compare(cycleRows(row).length, 2)
        compare(findChild(row, "imagedown").source.toString(), "qrc:/assets/Icons_Misc/WheelPickerArrow_Down.png")
        verify(setup().titrantParam.visible)
        compare(setup().image6.x, 54)
        compare(String(setup().titrantParametersBtn.color), "#8f8f8f")
        compare(dm.currentIndex, -1)
        compare(dm.arguments("gettitrantList")[0], JSON.stringify(log.titrantSetupModel))
        compare(dm.arguments("gettitrantionList")[0], JSON.stringify(log.titrationSetupModel))

        clickCycle(row, 1)
        verify(child("mkaAdditionTabDataInfo").visible)
        toggle(row)
        verify(!log.isitemSelected)
        compare(cycleRows(rows()[0]).length, 0)
        verify(!setup().titrantParam.visible)
        verify(!setup().titrationParam.visible)
        verify(!setup().titrantScroll.visible)
        verify(!child("mkaAdditionTabDataInfo").visible)
        verify(!host.graphForStandardardization.visible)
        verify(!child("tabdatainfo").visible)
        verify(!child("downArrow").visible)
        verify(!child("nodata").visible)
        compare(String(browser.tabbutton.color), "#aeb3b4")
        compare(dm.currentIndex, -1)
    }

    // The whole cycle click in the order the data service and the browser see it.
    function test_cycleClickOrder() {
        var log = addLog("A", 3)
        chooseMka()
        toggle(rows()[0])
        var graph = host.graphForStandardardization
        graph.imageFromCycle.source = "qrc:/assets/Images/slImage (2).png"
        graph.visible = true
        browser.downarrow.x = 1075
        var events = []
        var onCall = function () { events.push(dm.calls[dm.calls.length - 1]) }
        var onValue = function () { events.push("currentIndex " + dm.currentIndex) }
        var onImage = function () { events.push("image '" + graph.imageFromCycle.source + "'") }
        var onGraph = function () { events.push("graph " + graph.visible) }
        var additions = child("mkaAdditionTabDataInfo")
        var onAdditions = function () { events.push("additions " + additions.visible) }
        var onPointer = function () { events.push("pointer " + browser.downarrow.x) }
        dm.called.connect(onCall)
        dm.valueChanged.connect(onValue)
        graph.imageFromCycle.sourceChanged.connect(onImage)
        graph.visibleChanged.connect(onGraph)
        additions.visibleChanged.connect(onAdditions)
        browser.downarrow.xChanged.connect(onPointer)
        clickCycle(rows()[0], 1)
        dm.called.disconnect(onCall)
        dm.valueChanged.disconnect(onValue)
        graph.imageFromCycle.sourceChanged.disconnect(onImage)
        graph.visibleChanged.disconnect(onGraph)
        additions.visibleChanged.disconnect(onAdditions)
        browser.downarrow.xChanged.disconnect(onPointer)
        compare(events, ["currentIndex 1", "cycleTabularData", "additionTabularData", "image ''", "graph false",
                         "additions true", "pointer 1187", "gettitrantionList", "gettitrantList"])
        compare(dm.arguments("cycleTabularData"), [""])
        compare(dm.arguments("additionTabularData"), ["2", String(log.titrationModel.id)])
        verify(browser.downarrow.visible)
        compare(String(browser.tabbutton.color), "#8f8f8f")
        compare(String(browser.graphButton.color), "#aeb3b4")
        verify(log.mkacycles[1].isSelected)
        verify(!log.mkacycles[0].isSelected)
        verify(log.isitemSelected)
        compare(child("mkaList", table).currentIndex, 0)
    }

    // After a search leaving 2 of 6 logs, a cycle click acts on the clicked
    // cycle and its own log.
    function test_cycleClickInSearchedList() {
        var logs = []
        var names = ["one", "two", "x-three", "four", "x-five", "six"]
        for (var i = 0; i < names.length; ++i)
            logs.push(addLog(names[i], 2, names.length - i))
        chooseMka()
        browser.searchinDataLog("x-")
        compare(rows().length, 2)
        var row = rows()[1]
        compare(row.logRecord, logs[4])
        toggle(row)
        row = rows()[1]
        clickCycle(row, 1)
        verify(logs[4].mkacycles[1].isSelected)
        verify(logs[4].isitemSelected)
        for (var j = 0; j < logs.length; ++j) {
            if (j !== 4) {
                verify(!logs[j].isitemSelected, names[j])
                verify(!logs[j].mkacycles[0].isSelected && !logs[j].mkacycles[1].isSelected, names[j])
            }
        }
        compare(child("mkaList", table).currentIndex, 1)
        compare(dm.currentIndex, 1)
        compare(dm.arguments("additionTabularData"), ["2", String(logs[4].titrationModel.id)])
        compare(dm.arguments("gettitrantionList")[0], JSON.stringify(logs[4].titrationSetupModel))
        compare(logs[4].mkacycles[1].logIndex, 4)
    }

    // Expanding A, then B, then clicking a cycle of A shows A's values with A's units.
    function test_cycleClickTakesItsOwnUnits() {
        var a = addLog("A", 1, 2, "Fixed Volume")
        var b = addLog("B", 1, 1, "Fixed Weight")
        chooseMka()
        toggle(rows()[0])
        toggle(rows()[1])
        compare(JSON.parse(dm.arguments("gettitrantionList")[3]).sampleAmountValue_Unit, "grams")
        clickCycle(rows()[0], 0)
        var titration = dm.arguments("gettitrantionList")
        compare(titration[0], JSON.stringify(a.titrationSetupModel))
        compare(titration[3], Units.titrationMap(a.electrodeSetupModel, a.titrantSetupModel, a.titrationSetupModel))
        compare(JSON.parse(titration[3]).sampleAmountValue_Unit, "mL")
        compare(JSON.parse(titration[3]).blank_Unit, "M")
        compare(dm.arguments("gettitrantList")[2], Units.titrantMap(a.titrantSetupModel))
        compare(dm.arguments("gettitrantList")[3], "ISE-MKA")
    }

    function test_hover() {
        var log = addLog("A", 2)
        var other = addLog("B", 0)
        chooseMka()
        toggle(rows()[0])
        var row = rows()[0]
        clickCycle(row, 0)
        var area = findChild(row, "logRowArea")
        mouseMove(area, 300, 20)
        mouseMove(testCase, 5, 700)
        compare(String(findChild(row, "categoryItem").color), "#c7d9e4")
        var cycles = cycleRows(row)
        mouseMove(findChild(cycles[0], "cycleRowArea"), 300, 20)
        mouseMove(testCase, 5, 700)
        compare(String(cycles[0].color), "#a5c2d3")
        mouseMove(findChild(cycles[1], "cycleRowArea"), 300, 20)
        compare(String(cycles[1].color), "#a5c2d3")
        mouseMove(testCase, 5, 700)
        compare(String(cycles[1].color), "#f6f7f7")
        var otherRow = rows()[1]
        mouseMove(findChild(otherRow, "logRowArea"), 300, 20)
        compare(String(findChild(otherRow, "categoryItem").color), "#c7d9e4")
        mouseMove(testCase, 5, 700)
        compare(String(findChild(otherRow, "categoryItem").color), "#e2e4e4")
    }

    // The marked tab of the setup pane names the page it shows, also when the titration
    // page was the last one chosen in the titration kind before a cycle click here.
    function test_paneHeadingAfterAnotherKind() {
        var titration = dm.addLog("Titration", "T")
        dm.addCycle(titration)
        addLog("A", 2)
        mouseClick(child("titrationBtn"))
        click(findChild(child("listview123").itemAtIndex(0), "logRowArea"), 300, 20)
        click(child("titrationTabArea", setup()))
        verify(setup().titrationParam.visible)

        chooseMka()
        toggle(rows()[0])
        clickCycle(rows()[0], 1)
        // The MKA cycle's pane opens on the titrant page, with its tab marked, whatever page the
        // titration log left shown.
        var pane = setup()
        verify(pane.titrantParam.visible, "titrant page shown")
        verify(!pane.titrationParam.visible, "titration page hidden")
        compare(String(pane.titrantParametersBtn.color), "#8f8f8f")
        compare(String(pane.titrationParametersBtn.color), "#aeb3b4")
        compare(pane.image6.x, 54)
        // Passing over the marked tab leaves it marked.
        mouseMove(child("titrantTabArea", pane), 10, 10)
        mouseMove(browser, 5, 400)
        compare(String(pane.titrantParametersBtn.color), "#8f8f8f")
    }

    function test_visibilityClearsTheCycle() {
        addLog("A", 2)
        chooseMka()
        toggle(rows()[0])
        clickCycle(rows()[0], 1)
        compare(dm.currentIndex, 1)
        mouseClick(child("calibrationBtn"))
        verify(!table.visible)
        compare(dm.currentIndex, -1)
        dm.currentIndex = 1
        chooseMka()
        compare(dm.currentIndex, -1)
    }

    function test_emptyList() {
        chooseMka()
        compare(rows().length, 0)
        verify(child("mkaHeader", table).visible)
        compare(child("mkalistRect", table).contentHeight, 0)
    }
}
