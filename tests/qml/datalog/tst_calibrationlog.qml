// Calibration log table of the data log browser: cell formats by electrode
// type, numbering, expanding rows and their colours.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits
import "TableClicks.js" as TableClicks

TestCase {
    id: testCase
    name: "CalibrationLog"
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
        table = child("callog")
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

    // A calibration log of `type` with one point per entry of `points`
    // (objects of point properties).
    function addLog(type, points, count) {
        var log = dm.addLog("Calibration", type + " sensor")
        log.count = count === undefined ? 1 : count
        log.calibrationModel.electrodeType = type
        log.calibrationModel.iseType = "Nitrate"
        for (var i = 0; i < points.length; ++i) {
            var point = dm.addCycle(log)
            point.electrodeType = type
            for (var key in points[i])
                point[key] = points[i][key]
        }
        return log
    }

    function chooseCalibration() {
        mouseClick(child("calibrationBtn"))
        verify(table.visible)
    }

    function rows() {
        var list = child("calibrationList", table)
        var found = []
        for (var i = 0; i < list.contentItem.children.length; ++i) {
            var row = list.contentItem.children[i]
            if (row.objectName === "calibrationLogRow")
                found.push(row)
        }
        found.sort(function (a, b) { return a.y - b.y })
        return found
    }

    function pointRows(row) {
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

    function text(row, name) {
        return child(name, row).text
    }

    // A click once the table's expanded rows are placed.
    function click(item) {
        TableClicks.click(testCase, item, 300, 20)
    }

    function test_cells_data() {
        return [
            { tag: "pH", type: "pH", avgSlope: 98.46, point: { slope: 97.3, calValue: 7, voltage: 12 },
              log: { calCell4: "98.5%", calCell5: "", calCell2: "pH" },
              cycle: { pointCell4: "97.3 %", pointCell8: "7.000", pointCell9: "12.0" } },
            { tag: "Redox", type: "Redox", avgSlope: 12, point: { slope: 12, calValue: 7, voltage: 230.04 },
              log: { calCell4: "12.0mV", calCell5: "" },
              cycle: { pointCell4: "12.0 mV", pointCell8: "", pointCell9: "230.0" } },
            { tag: "ISE", type: "ISE-Titration", avgSlope: -57.26, point: { slope: -56.94, calValue: 0.001 },
              log: { calCell4: "-57.3 mV/dec", calCell5: "Nitrate" },
              cycle: { pointCell4: "-56.9 mV/dec", pointCell8: "0.001" } },
            { tag: "no type", type: "", avgSlope: 0, point: { slope: 0, calValue: 0 },
              log: { calCell4: "0.0 mV/dec", calCell5: "Nitrate" },
              cycle: { pointCell4: "0.0 mV/dec", pointCell8: "0.000", pointCell9: "0.0" } },
            { tag: "manual, Celsius", type: "pH", tempInputAtc: 0, point: { temperature: 25.3, tempUnit: 0 },
              log: { calCell7: "MAN" }, cycle: { pointCell7: "25.3 C" } },
            { tag: "ATC, Fahrenheit", type: "pH", tempInputAtc: 1, point: { temperature: 25.3, tempUnit: 1 },
              log: { calCell7: "ATC" }, cycle: { pointCell7: "77.54 F" } },
            { tag: "Fahrenheit, whole", type: "pH", tempInputAtc: 1, point: { temperature: 20, tempUnit: 1 },
              log: {}, cycle: { pointCell7: "68 F" } }
        ]
    }

    function test_cells(data) {
        var log = addLog(data.type, [data.point])
        if (data.avgSlope !== undefined)
            log.calibrationModel.avgSlope = data.avgSlope
        if (data.tempInputAtc !== undefined)
            log.tempInputAtc = data.tempInputAtc
        chooseCalibration()
        var row = rows()[0]
        for (var name in data.log)
            compare(text(row, name), data.log[name], name)
        click(findChild(row, "logRowArea"))
        var point = pointRows(rows()[0])[0]
        for (var key in data.cycle)
            compare(text(point, key), data.cycle[key], key)
    }

    // Newest N … oldest 1; every point numbered 1…n in its row; a narrowing
    // search keeps the numbers.
    function test_numbering() {
        addLog("pH", [{}, {}, {}], 3)
        addLog("Redox", [{}], 2)
        addLog("pH", [{}, {}], 1)
        chooseCalibration()
        tryVerify(function () { return rows().length === 3 }, Waits.outcomeMs)
        compare(rows().map(function (row) { return text(row, "calCell1") }), ["3", "2", "1"])
        click(findChild(rows()[0], "logRowArea"))
        compare(pointRows(rows()[0]).map(function (row) { return text(row, "pointCell1") }), ["1", "2", "3"])
        browser.searchinDataLog("pH")
        tryVerify(function () { return rows().length === 2 }, Waits.outcomeMs)
        compare(rows().map(function (row) { return text(row, "calCell1") }), ["3", "1"])
    }

    function test_expandAndColours() {
        addLog("pH", [{}, {}])
        addLog("pH", [])
        chooseCalibration()
        tryVerify(function () { return rows().length === 2 }, Waits.outcomeMs)
        var row = rows()[0]
        var item = findChild(row, "categoryItem")
        dm.clearCalls()
        click(findChild(row, "imagedown"))
        compare(pointRows(row).length, 2)
        compare(findChild(row, "imagedown").source.toString(), "qrc:/assets/Icons_Misc/WheelPickerArrow_Down.png")
        compare(String(item.color), "#c7d9e4")
        tryCompare(rows()[1], "y", 40 + 2 * 40, Waits.outcomeMs)
        mouseMove(testCase, 5, 700)
        compare(String(item.color), "#c7d9e4")
        click(findChild(row, "logRowArea"))
        compare(pointRows(row).length, 0)
        compare(findChild(row, "imagedown").source.toString(), "qrc:/assets/Icons_Misc/WheelPickerArrow_Up.png")
        mouseMove(testCase, 5, 700)
        compare(String(item.color), "#e2e4e4")
        // A calibration without points still toggles.
        var empty = rows()[1]
        click(findChild(empty, "logRowArea"))
        compare(String(findChild(empty, "categoryItem").color), "#c7d9e4")
        compare(pointRows(empty).length, 0)
        compare(dm.calls, [])
    }

    function test_scrollsToTheLastRow() {
        for (var i = 0; i < 12; ++i)
            addLog("pH", [], 12 - i)
        chooseCalibration()
        tryVerify(function () { return rows().length === 12 }, Waits.outcomeMs)
        var flick = child("calibrateRect", table)
        compare(flick.contentHeight, 12 * 40)
        flick.contentY = flick.contentHeight - flick.height
        var last = rows()[11]
        compare(last.y + last.height - flick.contentY, flick.height)
    }
}
