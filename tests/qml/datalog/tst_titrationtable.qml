// The titration log table of the data log browser: rows and their cells,
// expanding and collapsing, hover highlights and the two scroll bars.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits
import "TableClicks.js" as TableClicks

TestCase {
    id: testCase
    name: "TitrationTable"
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

    function child(name) {
        var item = findChild(browser, name)
        verify(item, name)
        return item
    }

    // A log with `cycles` cycles; the settings as a titration run leaves them.
    function addLog(name, cycles, technique, endPoints, resolution) {
        var log = dm.addLog("Titration", name)
        log.titrationSetupModel.titrationTechnique = technique || "Equivalence Pt."
        log.titrationSetupModel.noOfEndPoints = endPoints || 1
        log.titrationSetupModel.titrationType = "Direct Titration"
        log.titrationSetupModel.sampleID = "None"
        log.titrationSetupModel.sampleAmount = "Fixed Volume"
        log.titrationSetupModel.sampleAmountValue = 10
        log.electrodeSetupModel.resolution = resolution || 0.1
        for (var i = 0; i < cycles; ++i) {
            var cycle = dm.addCycle(log)
            cycle.initialpH = "7.12345"
            cycle.epValue1 = 4.56
            cycle.epValue2 = 8.25
            cycle.displayUnit = "pH"
            cycle.inclInAvg = i === 0 ? 0 : 1
        }
        return log
    }

    function rows() {
        var list = child("listview123")
        var found = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var row = list.contentItem.children[i]
            if (row.logRecord)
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
        var column = loader.item
        // The cycle rows are placed when the column is next polished.
        waitForItemPolished(column, Waits.outcomeMs)
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].objectName === "cycleRow")
                found.push(column.children[i])
        }
        return found
    }

    function cell(item, name) {
        var found = findChild(item, name)
        verify(found, name)
        return found.text
    }

    // A click once the table's expanded rows are placed.
    function click(item, x, y) {
        TableClicks.click(testCase, item, x, y)
    }

    function show() {
        browser.visible = true
        verify(child("tablerectangle").visible)
    }

    function test_rowsNewestFirstWithCells() {
        var log = addLog("Chloride", 0)
        log.rsd = "0.12"
        log.AvgConc = "0.1012"
        log.titrationSetupModel.resultUnits = "mol/L"
        log.titrationSetupModel.blankConcentration = 0.05
        log.titrationSetupModel.sampleID = "S-17"
        log.titrationSetupModel.titrationType = "Back Titration"
        log.electrodeSetupModel.electrodeName = "<b>E1</b>"
        addLog("Acid", 0)
        show()
        var r = rows()
        compare(r.length, 2)
        compare(cell(r[0], "logCell1"), "1")
        compare(cell(r[1], "logCell1"), "2")
        compare(cell(r[0], "logCell8"), "Chloride")
        compare(cell(r[0], "logCell9"), "Back")
        compare(cell(r[1], "logCell9"), "Direct")
        compare(cell(r[0], "logCell5"), "0.1012 mol/L")
        compare(cell(r[0], "logCell7"), "10.000 mL")
        compare(cell(r[0], "logCell15"), "S-17")
        compare(cell(r[1], "logCell15"), "")
        compare(cell(r[0], "logCell16"), "0.05000")
        compare(cell(r[0], "logCell17"), "0")
        compare(cell(r[0], "logCell18"), " ")
        compare(cell(r[0], "logCell19"), " ")
        // A titrator-supplied name is shown as it is, never as markup.
        compare(findChild(r[0], "logCell11").textFormat, Text.PlainText)
        compare(cell(r[0], "logCell11"), "<b>E1</b>")
    }

    // The preset end points of a log row take the End Point Values column's width; the
    // end points found in a cycle keep the narrower cell.
    function test_endPointValuesCellWidths() {
        addLog("A", 1, "Preset End Pt.", 3)
        show()
        var row = rows()[0]
        compare(findChild(row, "logCell22").x, 2800)
        compare(findChild(row, "logCell22").width, 90)
        click(findChild(row, "logRowArea"), 300, 20)
        compare(findChild(cycleRows(row)[0], "cycleCell22").width, 84)
    }

    function test_expandAndCollapse() {
        addLog("A", 3)
        show()
        var row = rows()[0]
        var arrow = findChild(row, "imagedown")
        click(findChild(row, "logRowArea"), 300, 20)
        compare(cycleRows(row).length, 3)
        verify(String(arrow.source).indexOf("WheelPickerArrow_Down.png") >= 0)
        compare(String(findChild(row, "logRow").color), "#c7d9e4")
        compare(child("listview123").currentIndex, 0)
        compare(cell(cycleRows(row)[0], "cycleCell3"), "No")
        compare(cell(cycleRows(row)[1], "cycleCell3"), "Yes")
        compare(cell(cycleRows(row)[0], "cycleCell7"), "0.000")
        click(arrow)
        compare(cycleRows(row).length, 0)
        verify(String(arrow.source).indexOf("WheelPickerArrow_Up.png") >= 0)
        compare(String(findChild(row, "logRow").color), "#e2e4e4")
    }

    // Each expanded row's cycles follow their own log's technique and resolution.
    function test_twoExpandedRowsShowTheirOwnValues() {
        addLog("Preset", 1, "Preset End Pt.", 1, 0.01)
        addLog("Equivalence", 1, "Equivalence Pt.", 2, 0.1)
        show()
        var r = rows()
        click(findChild(r[0], "logRowArea"), 300, 20)
        click(findChild(r[1], "logRowArea"), 300, 20)
        var preset = cycleRows(r[0])[0]
        var equivalence = cycleRows(r[1])[0]
        compare(cell(equivalence, "cycleCell22"), "4.6 | 8.3 pH")
        compare(cell(equivalence, "cycleCell4"), "7.1 pH")
        compare(cell(preset, "cycleCell22"), " ")
        compare(cell(preset, "cycleCell4"), "7.12 pH")
    }

    function test_rowHover() {
        addLog("A", 2)
        addLog("B", 2)
        show()
        var r = rows()
        var area0 = findChild(r[0], "logRowArea")
        var log0 = r[0].logRecord
        mouseMove(area0, 300, 20)
        verify(log0.isitemSelected)
        mouseMove(browser, 1200, 650)
        verify(!log0.isitemSelected)
        // The expanded current row keeps its highlight when the pointer leaves.
        click(area0, 300, 20)
        mouseMove(browser, 1200, 650)
        verify(log0.isitemSelected)
        // A collapsed current row loses it.
        click(area0, 300, 20)
        mouseMove(area0, 300, 20)
        mouseMove(browser, 1200, 650)
        verify(!log0.isitemSelected)
    }

    function test_cycleHover() {
        addLog("A", 3)
        show()
        var row = rows()[0]
        click(findChild(row, "logRowArea"), 300, 20)
        var cycles = cycleRows(row)
        dm.currentIndex = 1
        mouseMove(browser, 1200, 650)
        for (var i = 0; i < 3; ++i) {
            mouseMove(findChild(cycles[i], "cycleRowArea"), 300, 20)
            verify(row.logRecord.titrationcycles[i].isSelected, "cycle " + i)
            mouseMove(browser, 1200, 650)
            compare(row.logRecord.titrationcycles[i].isSelected, i === 1, "cycle " + i)
        }
    }

    // After a search the cycle rows still act on their own cycles.
    function test_cycleHoverAfterSearch() {
        var acid = addLog("Acid", 2)
        var base = addLog("Base", 2)
        show()
        browser.searchinDataLog("acid")
        var r = rows()
        compare(r.length, 1)
        click(findChild(r[0], "logRowArea"), 300, 20)
        var cycles = cycleRows(r[0])
        mouseMove(findChild(cycles[1], "cycleRowArea"), 300, 20)
        verify(acid.titrationcycles[1].isSelected)
        verify(!acid.titrationcycles[0].isSelected)
        verify(!base.titrationcycles[0].isSelected && !base.titrationcycles[1].isSelected)
        mouseMove(browser, 1200, 650)
    }

    function test_verticalBar_data() {
        return [
            { tag: "10 rows", logs: 10, visible: false },
            { tag: "11 rows", logs: 11, visible: true }
        ]
    }

    function test_verticalBar(data) {
        for (var i = 0; i < data.logs; ++i)
            addLog("L" + i, 0)
        show()
        var bar = child("titrationListScroll")
        compare(bar.visible, data.visible)
        if (data.visible)
            fuzzyCompare(bar.handleHeight, 420 * 420 / 440, 0.5)
        fuzzyCompare(child("titrationhorizontalListScroll").handleWeight, 982 * 982 / 3190, 0.5)
        verify(child("titrationhorizontalListScroll").visible)
    }

    function test_emptyListShowsTheHeaderAlone() {
        show()
        compare(rows().length, 0)
        verify(!child("titrationListScroll").visible)
        verify(child("rectangle1").visible)
        verify(child("noLog").visible)
    }
}
