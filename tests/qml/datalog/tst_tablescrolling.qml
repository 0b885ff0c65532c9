// The expandable log tables of the data log browser as a set loads and as the user scrolls
// them: the content is exactly as tall as the rows and the expanded rows' cycles, the
// scroll bars size their handles from it, rows appended by the loader leave an expanded
// row and the selection alone, and only the rows in view are built.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits
import "TableClicks.js" as TableClicks

TestCase {
    id: testCase
    name: "TableScrolling"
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

    // Dragging a scroll bar once printed "Binding loop detected" for the rows' contentY.
    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function child(name, parent) {
        var item = findChild(parent || browser, name)
        verify(item, name)
        return item
    }

    // A click on the middle of an item, or 300 pixels in on a row wider than that, once the
    // table's expanded rows are placed.
    function click(item) {
        TableClicks.click(testCase, item, Math.min(300, item.width / 2), item.height / 2)
    }

    function addLogs(kind, count, cycles) {
        var logs = []
        for (var i = 0; i < count; ++i) {
            var log = dm.addLog(kind, "Log " + i)
            for (var c = 0; c < cycles; ++c)
                dm.addCycle(log)
            logs.push(log)
        }
        return logs
    }

    // The row item of `row`, scrolled into view.
    function rowItem(data, row) {
        var list = child(data.list)
        var flick = child(data.flick)
        if (!list.itemAtIndex(row))
            flick.contentY = Math.min(list.rowTop(row), flick.contentHeight - flick.height)
        tryVerify(function () { return list.itemAtIndex(row) !== null }, Waits.outcomeMs, "row " + row)
        return list.itemAtIndex(row)
    }

    function show(data) {
        browser.visible = true
        click(child(data.tab))
        verify(child(data.flick).visible)
    }

    // Drags the bar's handle by `dy`.
    function dragHandle(bar, dy) {
        var track = child("clicker", bar)
        var handle = child("handle", bar)
        var y = handle.y + handle.height / 2
        mousePress(track, 7, y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(track, 7, y + dy * step / 10)
        mouseRelease(track, 7, y + dy)
    }

    readonly property var tables: [
        { tag: "Titration", kind: "Titration", tab: "titrationBtn", flick: "titrationloglistview", list: "listview123",
          area: "logRowArea", bar: "titrationListScroll" },
        { tag: "Standardization", kind: "Standardization", tab: "standardizationBtn", flick: "standlistrect",
          list: "listview456", area: "standRowArea", bar: "standVerticalScroll" },
        { tag: "MKA", kind: "MKA", tab: "mkaBtn", flick: "mkalistRect", list: "mkaList", area: "logRowArea",
          bar: "mkaVerticalScroll" },
        { tag: "Calibration", kind: "Calibration", tab: "calibrationBtn", flick: "calibrateRect", list: "calibrationList",
          area: "logRowArea", bar: "calVerticalScroll" }
    ]

    function test_expandedRowsScroll_data() {
        return tables
    }

    // Thirty logs of three cycles each, the first, the sixth and the last expanded: the
    // content is 30 rows and 9 cycle rows high wherever the view stands, every row sits at
    // its place, the handle is view / content of the track, and the last row ends with the
    // content.
    function test_expandedRowsScroll(data) {
        addLogs(data.kind, 30, 3)
        show(data)
        var flick = child(data.flick)
        var list = child(data.list)
        var bar = child(data.bar)
        click(child(data.area, rowItem(data, 0)))
        click(child(data.area, rowItem(data, 5)))
        click(child(data.area, rowItem(data, 29)))
        var content = 30 * 40 + 3 * 3 * 40
        compare(flick.contentHeight, content)
        verify(bar.visible)
        fuzzyCompare(bar.handleHeight, 420 * 420 / content, 0.001)

        // At the end, the last row and its cycles end with the content.
        flick.contentY = content - flick.height
        var last = rowItem(data, 29)
        compare(last.y, 29 * 40 + 2 * 3 * 40)
        // The row's column places its cycle rows when it is next polished.
        tryCompare(last, "height", 40 + 3 * 40, Waits.outcomeMs)
        compare(last.y + last.height, content)

        // The handle dragged to the top brings the first rows back to their places.
        dragHandle(bar, -420)
        compare(flick.contentY, 0)
        compare(rowItem(data, 0).y, 0)
        compare(rowItem(data, 5).y, 5 * 40 + 3 * 40)
        compare(rowItem(data, 6).y, 6 * 40 + 2 * 3 * 40)
        compare(flick.contentHeight, content)

        // Dragged down again, the view follows the handle over the whole content.
        dragHandle(bar, 420)
        fuzzyCompare(flick.contentY, content - flick.height, 0.5)
        verify(list.itemAtIndex(29) !== null)

        // Collapsing the last row shortens the content by its cycles.
        click(child(data.area, rowItem(data, 29)))
        compare(flick.contentHeight, content - 3 * 40)
        fuzzyCompare(bar.handleHeight, 420 * 420 / (content - 3 * 40), 0.001)
    }

    function test_verticalBarRule_data() {
        var rows = []
        for (var i = 1; i < tables.length; ++i) {
            rows.push({ tag: tables[i].tag + " 10 logs", table: tables[i], logs: 10, visible: false, handle: 420 })
            rows.push({ tag: tables[i].tag + " 11 logs", table: tables[i], logs: 11, visible: true, handle: 420 * 420 / 440 })
        }
        return rows
    }

    // The bar shows while the content is at least as tall as the view; its handle is the
    // whole track while the content is shorter, else view / content of it.
    function test_verticalBarRule(data) {
        addLogs(data.table.kind, data.logs, 0)
        show(data.table)
        var bar = child(data.table.bar)
        compare(bar.visible, data.visible)
        fuzzyCompare(bar.handleHeight, data.handle, 0.001)
    }

    function test_expandedRowStaysWhileRowsLoad_data() {
        return [tables[0], tables[1]]
    }

    // A row expanded and a cycle chosen while the set loads: 500 rows appended behind it
    // leave the row open, its log and cycle highlighted and the cycle chosen, and only
    // the rows in view are built. A search, its reset and a kind switch then start with
    // every row collapsed.
    function test_expandedRowStaysWhileRowsLoad(data) {
        var logs = addLogs(data.kind, 5, 3)
        show(data)
        var list = child(data.list)
        var flick = child(data.flick)
        var row = rowItem(data, 0)
        click(child(data.area, row))
        var cycles = findChild(row, "subItemLoader").item
        verify(cycles)
        waitForItemPolished(cycles, Waits.outcomeMs)
        var cycleArea = null
        for (var i = 0; i < cycles.children.length; ++i) {
            if (cycles.children[i].objectName === "cycleRow" && cycles.children[i].y > 0) {
                cycleArea = child("cycleRowArea", cycles.children[i])
                break
            }
        }
        click(cycleArea)
        compare(dm.currentIndex, 1)
        verify(logs[0].titrationcycles[1].isSelected)
        verify(host.graphForStandardardization.visible)

        addLogs(data.kind, 500, 0)
        compare(list.count, 505)
        compare(child("dataCountValue").text, "505")
        verify(list.isExpanded(0))
        compare(list.currentIndex, 0)
        verify(logs[0].isitemSelected)
        verify(logs[0].titrationcycles[1].isSelected)
        compare(dm.currentIndex, 1)
        verify(host.graphForStandardardization.visible)
        verify(findChild(list.itemAtIndex(0), "subItemLoader").item)
        compare(flick.contentHeight, 505 * 40 + 3 * 40)
        var built = 0
        for (var k = 0; k < list.contentItem.children.length; ++k) {
            if (list.contentItem.children[k].logRecord)
                ++built
        }
        verify(built <= Math.ceil(flick.height / 40) + 2, built + " rows built")

        browser.searchinDataLog("Log 0")
        verify(!list.isExpanded(0))
        compare(flick.contentHeight, list.count * 40)
        click(child(data.area, rowItem(data, 0)))
        verify(list.isExpanded(0))
        mouseClick(child("resetbtn"))
        compare(list.count, 505)
        verify(!list.isExpanded(0))
        compare(flick.contentHeight, 505 * 40)
        click(child(data.area, rowItem(data, 0)))
        click(child("methodsBtn"))
        click(child(data.tab))
        verify(!list.isExpanded(0))
        compare(flick.contentHeight, 505 * 40)
    }
}
