// The measurement log table of the data log browser: its cells, numbering
// after a search, an empty table.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "MeasureTable"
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

    // Logs loaded newest first and numbered down to 1, as the data service does.
    function addLogs(keys) {
        var logs = keys.map(function (key) { return dm.addLog("Measurement", key) })
        logs.forEach(function (log, i) { log.count = logs.length - i })
        return logs
    }

    function showMeasurements() {
        browser.visible = true
        mouseClick(child("measurementBtn"))
        verify(child("measureLog").visible)
    }

    function rows() {
        var list = child("listview789")
        var found = []
        for (var i = 0; i < list.count; ++i) {
            tryVerify(function () { return list.itemAtIndex(i) !== null }, Waits.outcomeMs, "row " + i)
            found.push(list.itemAtIndex(i))
        }
        return found
    }

    function cell(row, column) {
        return findChild(row, "measureCell" + column).text
    }

    function test_cells_data() {
        return [
            { tag: "ATC, Celsius", atc: true, temp: 25, unit: 0, resolution: 0.1, scaled: 7, mV: -12.34,
              texts: { 3: "7.0", 4: "-12.3", 5: "25.0 C", 6: "ATC", 10: "0.100" } },
            { tag: "MAN, Fahrenheit", atc: false, temp: 25, unit: 1, resolution: 0.01, scaled: 7.25, mV: 0,
              texts: { 3: "7.3", 4: "0.0", 5: "77 F", 6: "MAN", 10: "0.010" } },
            { tag: "22.5 in Fahrenheit", atc: false, temp: 22.5, unit: 2, resolution: 1, scaled: 0, mV: 150.05,
              texts: { 5: "72.5 F", 10: "1.000" } },
            { tag: "25.3 in Fahrenheit", atc: true, temp: 25.3, unit: 1, resolution: 0.001, scaled: -1, mV: 1,
              texts: { 5: "77.54 F", 10: "0.001" } }
        ]
    }

    function test_cells(data) {
        var log = addLogs(["pH probe"])[0]
        var reading = log.measurementModel
        reading.isATC = data.atc
        reading.temp = data.temp
        reading.resolution = data.resolution
        reading.scaledValue = data.scaled
        reading.mV = data.mV
        reading.readMode = "Continuous"
        reading.sensorName = "<b>pH 1</b>"
        reading.sampleId = "S-1"
        reading.sampleIdValue = "not shown"
        reading.significantDigits = 4
        reading.directMeasurementUnit = "ppm"
        reading.mcreatedAt = new Date(2021, 4, 3, 10, 5, 0)
        log.tempFormatIndex = data.unit
        showMeasurements()
        var row = rows()[0]
        for (var column in data.texts)
            compare(cell(row, column), data.texts[column], "column " + column)
        compare(cell(row, 1), "1")
        compare(cell(row, 2), "Continuous")
        compare(cell(row, 7), "<b>pH 1</b>")
        compare(findChild(row, "measureCell7").textFormat, Text.PlainText)
        compare(cell(row, 8), "S-1")
        compare(cell(row, 13), "4")
        compare(cell(row, 14), "ppm")
        compare(cell(row, 15), Qt.formatDateTime(reading.mcreatedAt))
    }

    // After a search the rows keep the numbers of the whole list.
    function test_numbersAfterASearch() {
        addLogs(["acid", "base", "acid", "base", "acid"])
        showMeasurements()
        compare(rows().map(function (row) { return cell(row, 1) }), ["5", "4", "3", "2", "1"])
        browser.searchinDataLog("acid")
        compare(rows().map(function (row) { return cell(row, 1) }), ["5", "3", "1"])
    }

    // Without rows, or with the model 0, the header alone and no bar.
    function test_emptyTable() {
        showMeasurements()
        compare(child("listview789").count, 0)
        verify(child("measurementHeader").visible)
        verify(!child("measureVerticalScroll").visible)
        addLogs(["a", "b"])
        compare(child("listview789").count, 2)
        child("measureLog").measurelogmodel = 0
        compare(child("listview789").count, 0)
        verify(child("measurementHeader").visible)
    }
}
