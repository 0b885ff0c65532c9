// The section builders of the report page layout over one baseline run per
// family (RuleCase.qml): the shape of every section, the rows the run does not
// have, the MKA addition text, the placed rows of calibration and measurement
// reports, and what the program's report record stores of them.
import QtQuick 2.7
import QtTest 1.2

RuleCase {
    id: testCase
    name: "Sections"

    readonly property string n: "NILL"
    readonly property string line: "_______________"
    property var calibrationDate: new Date(2021, 2, 10, 7, 45, 0)

    Component {
        id: controllerComponent
        QtObject {
            function returnBuildNumber() { return "2.4.1-b57" }
        }
    }

    function cycleValues(values) {
        var all = { cycleNo: 1, inclInAvg: 1, calCon: 0.1023, calCon2: 0.2, calCon3: 0.3, veqp: 12.3456, veqp2: 13.5,
                    veqp3: 15.5, epValue1: 7.456, epValue2: 8.5, reagentAmountValue: 0.5, sampleAmountValue: 2.5,
                    standAmountValue: 0.2, temperature: 25, runningDuration: new Date(1970, 0, 1, 0, 1, 30) }
        for (var name in values)
            all[name] = values[name]
        return all
    }

    function mkaCycleValues(values) {
        var all = { cycleno: 1, inclAvg: 1, avgCalconc: 1.23456, avgPrecision: 1.84, spikeRecovery: 98.76, slope: -57.94,
                    temperature: 25, runningDuration: new Date(1970, 0, 1, 0, 2, 0) }
        for (var name in values)
            all[name] = values[name]
        return all
    }

    function additionValues(values) {
        var all = { additionNo: 2, cycleno: 1, volume: 0.5, mVvalue: -35.27, drift: 0.12, slope: -57.94, e0: 212.46,
                    calConc: 1.23456, precision: 1.84 }
        for (var name in values)
            all[name] = values[name]
        return all
    }

    // The names a report needs beside the run's settings: the controller, the
    // report record and the logs.
    function reportNames(reportModel, extra) {
        var names = {
            reportController: createTemporaryObject(controllerComponent, testCase),
            reportModel: reportModel,
            method: reportHosts.record("MethodModel", { methodName: "Chloride in brine" }),
            measurementLogModel: reportHosts.record("MeasurementLogModel", { id: 31, createdAt: runDate }),
            calibrationCycleModel: reportHosts.record("", { length: 0 })
        }
        for (var name in extra)
            names[name] = extra[name]
        return names
    }

    function numbersOf(section, element) {
        var numbers = []
        for (var i = 0; i < section.length; i++)
            numbers.push(section[i][element])
        return numbers
    }

    function range(from, to) {
        var numbers = []
        for (var i = from; i <= to; i++)
            numbers.push(i)
        return numbers
    }

    // Row numbers and short places of every section, whatever the run.
    function test_shape_data() {
        var titrationShort = [0, 1, 2, 3, 4, 5, 6]
        for (var i = 8; i <= 46; i++)
            titrationShort.push(i === 39 ? 7 : i === 42 ? 8 : i >= 44 ? i - 35 : 0)
        var blankShort = [0, 1, 2, 3, 4, 5, 6]
        for (var b = 8; b <= 28; b++)
            blankShort.push(0)
        return [
            { tag: "titration method", family: "pH direct", builder: "titration_MethodArray",
              numbers: range(1, 46), short: titrationShort },
            { tag: "titration method, ISE-MKA", family: "ISE-MKA", builder: "titration_MethodArray",
              numbers: range(1, 46), short: titrationShort },
            { tag: "titration summary", family: "pH direct", builder: "titration_ResultSummayArray",
              numbers: range(1, 8), short: [1, 2, 3, 4, 5, 6, 0, 0] },
            { tag: "MKA summary", family: "ISE-MKA", builder: "titrationMKA_ResultSummaryArray",
              numbers: range(1, 4), short: [1, 2, 0, 0] },
            { tag: "titration cycle", family: "pH direct", builder: "titration_CycleArray", cycle: "TitrationCycleModel",
              numbers: range(1, 15), short: range(1, 13).concat([0, 0]) },
            { tag: "MKA cycle", family: "ISE-MKA", builder: "mka_CycleArray", cycle: "MKATitrationCycleModel",
              numbers: range(1, 9), short: range(1, 7).concat([0, 0]) },
            { tag: "standardisation method", family: "standardisation", builder: "standardization_MethodArray",
              numbers: range(1, 27), short: range(0, 13).concat([0, 0, 0, 0, 0, 14, 15, 0, 0, 0, 0, 0, 0]) },
            { tag: "standardisation cycle", family: "standardisation", builder: "standardization_CycleArray",
              cycle: "TitrationCycleModel", numbers: range(1, 8), short: range(1, 6).concat([0, 0]) },
            { tag: "standardisation summary", family: "standardisation", builder: "standardization_SummaryArray",
              numbers: range(1, 5), short: [1, 2, 0, 0, 0] },
            { tag: "blank method", family: "pH direct", run: "Back Blank", builder: "blankRun_MethodArray",
              numbers: range(1, 25).concat([27, 28, 29]), short: blankShort },
            { tag: "blank cycle", family: "pH direct", run: "Direct Blank", builder: "blank_titration_CycleArray",
              cycle: "TitrationCycleModel", numbers: range(1, 8), short: range(1, 6).concat([0, 0]) },
            { tag: "blank summary", family: "pH direct", run: "Direct Blank", builder: "blank_titration_ResultSummayArray",
              numbers: range(1, 5), short: [1, 2, 3, 0, 0] }
        ]
    }

    function test_shape(data) {
        var changes = { run: { titrationType: data.run || "Direct Titration" },
                        published: reportNames(reportHosts.reportModel(), {}) }
        if (data.cycle)
            changes.cycles = [{ className: data.cycle,
                                values: data.cycle === "TitrationCycleModel" ? cycleValues({}) : mkaCycleValues({}) }]
        publish(data.family, changes)
        var section = data.cycle ? document[data.builder](document.titrationCyclesArray[0]) : document[data.builder]()
        compare(section.length, data.numbers.length)
        for (var i = 0; i < section.length; i++)
            compare(section[i].length, 6, "row " + i + " has six elements")
        compare(numbersOf(section, 4), data.numbers)
        compare(numbersOf(section, 5), data.short)
    }

    // A count of 1 still builds the rows of end points 2 and 3, as "NILL".
    function test_endPointsBeyondTheCount() {
        publish("pH direct", { cycles: [{ values: cycleValues({}) }] })
        var summary = document.titration_ResultSummayArray()
        compare([summary[1][2], summary[2][2], summary[4][2], summary[5][2]], [n, n, n, n])
        var cycle = document.titration_CycleArray(document.titrationCyclesArray[0])
        compare([cycle[5][2], cycle[6][2], cycle[8][2], cycle[9][2], cycle[11][2], cycle[12][2]], [n, n, n, n, n, n])
        compare([cycle[4][2], cycle[7][2], cycle[10][2], cycle[13][2]], ["0.1023", "12.346", "7.46", "25.0"])
    }

    // The date rows of a record the run does not have are "NILL" (and leave
    // the report); those of a record it has are formatted.
    function test_dateRows_data() {
        var standardised = ["01-Mar-2021 | 10:00", "01-Mar-2021", "10:00"]
        var titrantInput = ["02-Feb-2021 | 08:30", "02-Feb-2021", "08:30"]
        var blankInput = ["14-Mar-2021 | 09:00", "14-Mar-2021", "09:00"]
        return [
            { tag: "titration, linked standardisation, stored blank", builder: "titration_MethodArray", run: "Direct Titration",
              standardisationId: 5, blankConcentration: 0.05, expected: standardised.concat([n, n, n], blankInput) },
            { tag: "titration, own concentration, no stored blank", builder: "titration_MethodArray", run: "Direct Titration",
              standardisationId: 0, blankConcentration: 0, expected: [n, n, n].concat(titrantInput, [n, n, n]) },
            { tag: "back blank run", builder: "blankRun_MethodArray", run: "Back Blank",
              standardisationId: 5, blankConcentration: 0.05, expected: standardised.concat([n, n, n], [n, n, n]) }
        ]
    }

    function test_dateRows(data) {
        publish("pH direct", { run: { titrationType: data.run }, titration: { blankConcentration: data.blankConcentration },
                               standardisation: { id: data.standardisationId },
                               published: reportNames(reportHosts.reportModel(), {}) })
        var section = document[data.builder]()
        var values = []
        for (var i = 0; i < section.length; i++) {
            var number = section[i][4]
            if ((number >= 16 && number <= 18) || (number >= 21 && number <= 23) || (number >= 27 && number <= 29))
                values.push(section[i][2])
        }
        compare(values, data.expected)
    }

    // Without result texts the standardisation summary shows empty averages.
    function test_standardisationSummaryWithoutResults_data() {
        return [
            { tag: "absent", avgConc: undefined, rSD: undefined, expected: ["", ""] },
            { tag: "empty", avgConc: "", rSD: "", expected: ["", ""] },
            { tag: "fields", avgConc: "0.1002 |0.1003", rSD: "1 2 3", expected: ["0.1002", "12 3"] }
        ]
    }

    function test_standardisationSummaryWithoutResults(data) {
        publish("standardisation", {})
        document.avgConc = data.avgConc
        document.rSD = data.rSD
        var summary = document.standardization_SummaryArray()
        compare([summary[0][2], summary[1][2]], data.expected)
    }

    // Entries of the MKA addition text, and the separators between cycles.
    function test_mkaAdditions_data() {
        var entry = "2|0.500|-35.3|0.1|-57.9|212.5|1.235|1.8,"
        return [
            { tag: "entry", additions: [{}], expected: entry },
            { tag: "precision 999", additions: [{ precision: 999 }], expected: "2|0.500|-35.3|0.1|-57.9|212.5|1.235|," },
            { tag: "zero concentration", additions: [{ calConc: 0 }], expected: "2|0.500|-35.3|0.1|-57.9|212.5||1.8," },
            { tag: "volume 2, mV -120.04", additions: [{ volume: 2, mVvalue: -120.04 }],
              expected: "2|2.000|-120.0|0.1|-57.9|212.5|1.235|1.8," },
            { tag: "cycles 1, 1, 2, 2", additions: [{ cycleno: 1 }, { cycleno: 1 }, { cycleno: 2 }, { cycleno: 2 }],
              expected: entry + entry + "++++++" + entry + entry },
            { tag: "cycles 1, 3, 3", additions: [{ cycleno: 1 }, { cycleno: 3 }, { cycleno: 3 }],
              expected: entry + "++++++" + entry + entry },
            { tag: "first cycle 2", additions: [{ cycleno: 2 }, { cycleno: 2 }],
              expected: "++++++" + entry + entry },
            { tag: "none", additions: [], expected: "" }
        ]
    }

    function test_mkaAdditions(data) {
        publish("ISE-MKA", {})
        var records = []
        for (var i = 0; i < data.additions.length; i++)
            records.push(reportHosts.record("MKAadditionModel", additionValues(data.additions[i])))
        document.mkaAdditionArray = records
        compare(document.returnMKAadditionArray(), data.expected)
    }

    // Placed rows: labels and their positions in each kind of report.
    function test_placedRows_data() {
        var point1 = { cycleNo: 1, calValue: 4.01, voltage: 171.23, temperature: 25, temperatureMode: "ATC", slope: 97.5,
                       offset: 2.26 }
        var point2 = { cycleNo: 2, calValue: 7, voltage: 0.5, temperature: 25.1, temperatureMode: "ATC", slope: 0, offset: 0 }
        var point3 = { cycleNo: 3, calValue: 10.01, voltage: -170, temperature: 25, temperatureMode: "MAN", slope: 98, offset: 1 }
        var cal = ["SW Rev", "Electrode Type", "Electrode Name", "Calibration Time"]
        var tail = ["Cal Log #", "Operator", "Signature"]
        return [
            { tag: "measurement ISE", reportFor: "Measurement", readMode: "ISE", points: [],
              labels: ["SW Rev", "Sample ID", "Date/Time", "Electrode Type", "ISE Type", "Electrode Name", "Concentration",
                       "mV value", "Temperature", "Cal Log #", "Average Slope", "Calibrated", "Operator", "Signature"],
              y: [160, 210, 235, 260, 285, 310, 335, 360, 385, 435, 460, 485, 535, 560] },
            { tag: "measurement pH", reportFor: "Measurement", readMode: "pH", points: [],
              labels: ["SW Rev", "Sample ID", "Date/Time", "Electrode Type", "Electrode Name", "pH value",
                       "mV value", "Temperature", "Cal Log #", "Average Slope", "Calibrated", "Operator", "Signature"],
              y: [160, 210, 235, 260, 285, 310, 335, 360, 410, 435, 460, 510, 535] },
            { tag: "pH calibration, no points", electrode: "pH", points: [],
              labels: cal.concat(["Average Slope"], tail), y: [160, 210, 235, 260, 335, 360, 410, 435] },
            { tag: "pH calibration, 1 point", electrode: "pH", points: [point1],
              labels: cal.concat(["Point", "pH value", "mV", "Temperature", "Slope 1", "Eo 1", "Average Slope"], tail),
              y: [160, 210, 235, 260, 310, 335, 360, 385, 435, 460, 510, 535, 585, 610] },
            { tag: "pH calibration, 2 points", electrode: "pH", points: [point1, point2],
              labels: cal.concat(["Point", "pH value", "mV", "Temperature", "Point", "pH value", "mV", "Temperature",
                                  "Slope 1", "Eo 1", "Average Slope"], tail),
              y: [160, 210, 235, 260, 310, 335, 360, 385, 435, 460, 485, 510, 560, 585, 635, 660, 710, 735] },
            { tag: "Redox calibration, 2 points", electrode: "Redox", points: [point1, point2],
              labels: cal.concat(["Point", "Redox value", "mV", "Temperature", "Point", "Redox value", "mV", "Temperature",
                                  "Offset"], tail),
              y: [160, 210, 235, 260, 310, 335, 360, 385, 435, 460, 485, 510, 560, 585, 635, 660] },
            { tag: "Redox calibration, no points", electrode: "Redox", points: [],
              labels: cal.concat(["Offset"], tail), y: [160, 210, 235, 260, 310, 335, 385, 410] },
            { tag: "ISE calibration, 3 points", electrode: "ISE", points: [point1, point2, point3],
              labels: ["SW Rev", "Electrode Type", "ISE Type", "Electrode Name", "Calibration Time",
                       "Point", "Concentration", "mV", "Temperature", "Point", "Concentration", "mV", "Temperature",
                       "Point", "Concentration", "mV", "Temperature", "Slope 1", "Eo 1", "Slope 2", "Eo 2",
                       "Average Slope"].concat(tail),
              y: [160, 210, 235, 260, 285, 335, 360, 385, 410, 460, 485, 510, 535, 585, 610, 635, 660, 710, 735, 760, 785,
                  835, 860, 910, 935] },
            { tag: "ATC calibration, several points", electrode: "ATC", points: [point1, point2, point3],
              labels: ["SW Rev", "Electrode Type", "Calibration Time", "ATC Value", "Temperature", "Offset"].concat(tail),
              y: [160, 210, 235, 285, 310, 335, 360, 410, 435] }
        ]
    }

    function test_placedRows(data) {
        var calibration = reportHosts.record("", {
            id: 12, electrodeType: data.electrode || "pH", iseType: "Fluoride", electrodeName: "E-01",
            mcreatedAt: calibrationDate, resolution: 0.01, directMeasureUnit: "ppm", significantDigits: 3, avgSlope: 97.26 })
        var report = reportHosts.reportModel()
        publish("pH direct", { measurement: { readMode: data.readMode || "pH", sensorName: "S-1" },
                               calibrationPoints: data.points, published: reportNames(report, {}) })
        records.dm.calibrationModel = calibration
        document.create_Cal_Measure_Report(data.reportFor || "Calibration")

        var text = report.reportString
        var rows = JSON.parse(text)
        var labels = []
        var ys = []
        for (var i = 0; i < rows.length; i++) {
            var row = rows[i]
            compare(row.length, 7, "row " + i + " has seven fields")
            compare([row[1], row[4], row[5]], [72, 280, row[2]], "positions of " + row[0])
            verify(row[2] === Math.round(row[2]), "whole-number y of " + row[0])
            verify(row[6] === 0 || row[6] === 1, "flag of " + row[0])
            labels.push(row[0])
            ys.push(row[2])
            if (row[0] === "Cal Log #")
                compare(row[3], 12, "a bare number")
        }
        compare(labels, data.labels)
        compare(ys, data.y)
        compare(text.indexOf("+++++"), -1)
        compare(text.indexOf("*****"), -1)
        verify(text.endsWith("]]"))
    }

    // A measurement without a calibration log, and a sample ID holding a comma.
    function test_measurementValues() {
        var report = reportHosts.reportModel()
        publish("pH direct", { measurement: { calLogId: 0, sampleIdValue: "S,7", sensorName: "S-1" },
                               published: reportNames(report, {}) })
        document.create_Cal_Measure_Report("Measurement")
        var rows = JSON.parse(report.reportString)
        compare(rows[1], ["Sample ID", 72, 210, "S,7", 280, 210, 0])
        compare(rows[8], ["Cal Log #", 72, 410, "", 280, 410, 0])
        compare(rows[9][3], " ")
        verify(report.reportString.indexOf('"S,7"') > 0, "the comma stays inside the quotes")
    }

    // Calibration and measurement reports through the program's report
    // record: any text but "Measurement" is filed as "Calibration" under the
    // calibration id; no images; no graph string or format indexes left from
    // the report the record held before.
    function test_storedCalibrationAndMeasurement_data() {
        return [
            { tag: "Calibration", reportFor: "Calibration", column: "calibrationId", id: 812, type: "Calibration" },
            { tag: "calibration in lower case", reportFor: "calibration", column: "calibrationId", id: 813,
              type: "Calibration" },
            { tag: "Measurement", reportFor: "Measurement", column: "measurementId", id: 31, type: "Measurement" }
        ]
    }

    function test_storedCalibrationAndMeasurement(data) {
        var report = reportHosts.realReportModel()
        report.graphString = "(0|1)=====pH"
        report.dateFormat = 1
        report.timeFormat = 0
        publish("pH direct", { measurement: { sensorName: "S-1" }, setup: { dateFormat_Index: 2, timeFormat_Index: 1 },
                               published: reportNames(report, { measurementLogModel: reportHosts.record(
                                   "MeasurementLogModel", { id: data.id, createdAt: runDate }) }) })
        records.dm.calibrationModel = reportHosts.record("", {
            id: data.id, electrodeType: "pH", electrodeName: "E-01", mcreatedAt: calibrationDate, resolution: 0.01,
            directMeasureUnit: "pH", avgSlope: 97.26 })
        document.create_Cal_Measure_Report(data.reportFor)

        var stored = reportHosts.storedReport(data.column, data.id)
        compare(stored.reportType, data.type)
        compare(stored[data.column], data.id)
        compare(stored.standardizationId, 0)
        compare(stored.nullImages, [true, true, true, true, true])
        compare(stored.graphString, "")
        compare([stored.dateFormat, stored.timeFormat], [2, 1])
        verify(stored.reportString.startsWith('[["SW Rev",72,160,"2.4.1-b57",280,160,1]'))
    }

    // Golden reports, worked out from the row tables, and read back by the
    // report writers' own reading code.
    function test_goldenMeasurement() {
        var report = reportHosts.reportModel()
        publish("pH direct", { measurement: { mV: -12.34, temp: 24.96, sensorName: "pH-01" },
                               published: reportNames(report, {}) })
        document.create_Cal_Measure_Report("Measurement")
        var expected = '[["SW Rev",72,160,"2.4.1-b57",280,160,1],["Sample ID",72,210,"S-7",280,210,0],'
                + '["Date/Time",72,235,"15-Mar-2021 | 15:07",280,235,1],["Electrode Type",72,260,"pH",280,260,0],'
                + '["Electrode Name",72,285,"pH-01",280,285,0],["pH value",72,310,"7.12 ",280,310,0],'
                + '["mV value",72,335,"-12.3 mV",280,335,0],["Temperature",72,360,"25.0 C (ATC)",280,360,0],'
                + '["Cal Log #",72,410,12,280,410,0],["Average Slope",72,435,"97.3  %",280,435,0],'
                + '["Calibrated",72,460,"10-Mar-2021 07:45",280,460,0],["Operator",72,510,"' + line + '",280,510,0],'
                + '["Signature",72,535,"' + line + '",280,535,0]]'
        compare(report.reportString, expected)
        compare(report.calls[0].reportType, "Measurement")
        compare(report.calls[0].logId, 31)

        var read = reportHosts.readPositional(report.reportString)
        compare(read.length, 13)
        compare(read[0], ["SW Rev", 72, 160, "2.4.1-b57", 280, 160, "1"])
        compare(read[5], ["pH value", 72, 310, "7.12 ", 280, 310, "0"])
        compare(read[8], ["Cal Log #", 72, 410, "12", 280, 410, "0"])
        compare(read[12], ["Signature", 72, 535, line, 280, 535, "0"])
    }

    function test_goldenPhCalibration() {
        var report = reportHosts.reportModel()
        publish("pH direct", {
            calibrationPoints: [
                { cycleNo: 1, calValue: 4.01, voltage: 171.23, temperature: 25, temperatureMode: "ATC", slope: 97.5, offset: 2.26 },
                { cycleNo: 2, calValue: 7, voltage: 0.5, temperature: 25.1, temperatureMode: "ATC", slope: 0, offset: 0 }],
            published: reportNames(report, {}) })
        records.dm.calibrationModel = reportHosts.record("", {
            id: 12, electrodeType: "pH", electrodeName: "pH-01", mcreatedAt: calibrationDate, resolution: 0.01,
            directMeasureUnit: "pH", avgSlope: 97.26 })
        document.create_Cal_Measure_Report("Calibration")
        var expected = '[["SW Rev",72,160,"2.4.1-b57",280,160,1],["Electrode Type",72,210,"pH",280,210,0],'
                + '["Electrode Name",72,235,"pH-01",280,235,0],["Calibration Time",72,260,"10-Mar-2021 | 07:45",280,260,1],'
                + '["Point",72,310,1,280,310,0],["pH value",72,335,"4.01 pH",280,335,0],["mV",72,360,"171.2 mV",280,360,0],'
                + '["Temperature",72,385,"25.0 C (ATC)",280,385,1],'
                + '["Point",72,435,2,280,435,0],["pH value",72,460,"7.00 pH",280,460,0],["mV",72,485,"0.5 mV",280,485,0],'
                + '["Temperature",72,510,"25.1 C (ATC)",280,510,1],'
                + '["Slope 1",72,560,"97.5 %",280,560,0],["Eo 1",72,585,"2.3 mV",280,585,0],'
                + '["Average Slope",72,635,"97.3 %",280,635,0],["Cal Log #",72,660,12,280,660,0],'
                + '["Operator",72,710,"' + line + '",280,710,0],["Signature",72,735,"' + line + '",280,735,0]]'
        compare(report.reportString, expected)
        compare(report.calls[0].reportType, "Calibration")
        compare(report.calls[0].logId, 12)

        var read = reportHosts.readPositional(report.reportString)
        compare(read.length, 18)
        compare(read[3], ["Calibration Time", 72, 260, "10-Mar-2021 | 07:45", 280, 260, "1"])
        compare(read[12], ["Slope 1", 72, 560, "97.5 %", 280, 560, "0"])
        compare(read[14], ["Average Slope", 72, 635, "97.3 %", 280, 635, "0"])
    }

    function test_goldenAtcCalibration() {
        var report = reportHosts.reportModel()
        publish("pH direct", { calibrationPoints: [{ calValue: 25, temperature: 24.5, offset: 0.5 }],
                               published: reportNames(report, {}) })
        records.dm.calibrationModel = reportHosts.record("", {
            id: 14, electrodeType: "ATC", mcreatedAt: calibrationDate })
        document.create_Cal_Measure_Report("Calibration")
        var expected = '[["SW Rev",72,160,"2.4.1-b57",280,160,1],["Electrode Type",72,210,"ATC",280,210,0],'
                + '["Calibration Time",72,235,"10-Mar-2021 | 07:45",280,235,0],["ATC Value",72,285,"25.0 C",280,285,0],'
                + '["Temperature",72,310,"24.5 C",280,310,0],["Offset",72,335,"0.5 C",280,335,0],'
                + '["Cal Log #",72,360,14,280,360,0],["Operator",72,410,"' + line + '",280,410,0],'
                + '["Signature",72,435,"' + line + '",280,435,0]]'
        compare(report.reportString, expected)
        compare(report.calls[0].logId, 14)

        var read = reportHosts.readPositional(report.reportString)
        compare(read.length, 9)
        compare(read[5], ["Offset", 72, 335, "0.5 C", 280, 335, "0"])
        compare(read[6], ["Cal Log #", 72, 360, "14", 280, 360, "0"])
    }

    function readBack(text) {
        return reportHosts.readSectioned(text)
    }

    function test_goldenStandardisation() {
        var cycles = []
        var concentrations = [0.1012, 0.1009, 0.1015]
        for (var i = 0; i < 3; i++)
            cycles.push({ values: cycleValues({ cycleNo: i + 1, calCon: concentrations[i] }) })
        publish("standardisation", {
            cycles: cycles, setup: { instrumentName: "K450-LAB" },
            titrant: { titrantID: "T-7", noOfEndPoints: 1, standConcentration_Unit: "M", standMolecularWeight_Unit: "g/mol",
                       standardPurity_Unit: "%", titrantMolecularWeight_Unit: "g/mol", preDoseTitrantVolume_Unit: "mL",
                       maxTotalVolume_Unit: "mL" },
            document: { avgConc: "0.1012 |0.1009", rSD: "0.30|" },
            published: reportNames(reportHosts.reportModel(), {}) })
        var cycle = function(number, concentration) {
            return '[["Cycle Number","Cycle Number",' + number + ',"",1,1],["Excluded","Excluded","No","",2,2],'
                    + '["Actual Titrant Concentration","Titrant Conc.","' + concentration + '","M",4,4],'
                    + '["End Point Volume","EP Volume","12.346","mL",5,5],["End Point Value","EP Value","7.46","pH",6,6],'
                    + '["Temperature","Temperature","25.0","C",7,0],'
                    + '["Standardization Duration (Minutes)","Duration (Min)","00:01:30","",8,0]]'
        }
        var expected = '[["Instrument Name","Titrator Name","K450-LAB","",1,0],["Date & Time","","15-Mar-2021 | 15:07","",2,1],'
                + '["","Date","15-Mar-2021","",3,2],["","Time","15:07","",4,3],'
                + '["Method Name","Method Name","Chloride in brine","",5,4],["Titrant Name","Titrant Name","HCl","",6,5],'
                + '["Titrant ID","Titrant ID","T-7","",7,6],["Calibration Log Number","Calibration Log #",12,"",8,7],'
                + '["Calibration Date & Time","","10-Mar-2021 | 07:45","",9,8],["","Calibrate Date","10-Mar-2021","",10,9],'
                + '["","Calibrate Time","07:45","",11,10],["Average Slope Value","Avg. Slope Value","97.3 %","",12,11],'
                + '["Titrant Nominal Concentration","Titrant N Conc.","0.1000","M",14,13],'
                + '["Standardization Technique","StdzTechnique","Inflection","",15,0],'
                + '["Standardization Number of Endpoints","Stdz Endpoints",1,"",16,0],'
                + '["Standardization Result Units","Stdz ResultUnit","M","",17,0],'
                + '["Standardization Reaction Ratio","Stdz Rxn Ratio","1.000","",18,0],'
                + '["Standard Name","Standard Name","KHP","",19,0],["Standard Amount","Standard Amount","0.200","gram",20,14],'
                + '["Standard Molecular Weight","Standard MW","204.220","g/mol",22,0],'
                + '["Standard Purity","Standard Purity","99.5","%",23,0],'
                + '["Titrant Pre-dose Volume(Standardization)","Titrant Predose","1.000","mL",25,0],'
                + '["Titrant Max Total Volume(Standardization)","Titrant Max Volume","50.000","mL",26,0],'
                + '["Standardization Process Control","Stdz Control","Normal","",27,0]]'
                + '+++++' + cycle(1, "0.1012") + '=====' + cycle(2, "0.1009") + '=====' + cycle(3, "0.1015") + '+++++'
                + '[["Average Titrant Concentration","Average Titrant Conc.","0.1012","M",1,1],["RSD","RSD","0.30","",2,2],'
                + '["Average Temperature","Temperature","25.0","C",3,0],'
                + '["Standardization Duration (Minutes)","Duration (Min)","00:01:30","",4,0],'
                + '["Titer Ratio","Titer Ratio","1.012","",5,0]]'
        records.dm.deviceMode = "Standardization"
        var text = document.returnReportString()
        compare(text, expected)

        var read = readBack(text + "*****pH")
        verify(read.usableForPdf)
        compare(read.trailer, "pH")
        compare(read.parameters.length, 24)
        compare(read.parameters[7], ["Calibration Log Number", "Calibration Log #", "12", "", "8", "7"])
        compare(read.parameters[12], ["Titrant Nominal Concentration", "Titrant N Conc.", "0.1000", "M", "14", "13"])
        compare(read.cycleBlocks.length, 3)
        compare(read.cycleBlocks[2][2], ["Actual Titrant Concentration", "Titrant Conc.", "0.1015", "M", "4", "4"])
        compare(read.cycleBlocks[0][6], ["Standardization Duration (Minutes)", "Duration (Min)", "00:01:30", "", "8", "0"])
        compare(read.summary[4], ["Titer Ratio", "Titer Ratio", "1.012", "", "5", "0"])
    }

    function test_goldenBackBlank() {
        publish("pH direct", {
            cycles: [{ values: cycleValues({ cycleNo: 1, calCon: 0.0523 }) },
                     { values: cycleValues({ cycleNo: 2, calCon: 0.0527, inclInAvg: 0 }) }],
            setup: { instrumentName: "K450-LAB" }, run: { titrationType: "Back Blank" },
            titration: { titrationType: "Back Titration" },
            document: { avgConc: "0.0523|", rSD: "0.45|" },
            published: reportNames(reportHosts.reportModel(), {}) })
        var cycle = function(number, excluded, value) {
            return '[["Cycle Number","Cycle Number",' + number + ',"",1,1],["Excluded","Excluded","' + excluded + '","",2,2],'
                    + '["Back Blank Value (Reagent Value)","Reagent Value","' + value + '","mmol",4,4],'
                    + '["End Point Volume","EP Volume","12.346","mL",5,5],["End Point Value","EP Value","7.46","pH",6,6],'
                    + '["Temperature","Temperature","25.0","C",7,0],'
                    + '["Titration Duration (Minutes)","Duration (Min)","00:01:30","",8,0]]'
        }
        var expected = '[["Instrument Name","Titrator Name","K450-LAB","",1,0],["Date & Time","","15-Mar-2021 | 15:07","",2,1],'
                + '["","Date","15-Mar-2021","",3,2],["","Time","15:07","",4,3],'
                + '["Method Name","Method Name","Chloride in brine","",5,4],["Sample ID","Sample ID","Blank","",6,5],'
                + '["Titrant Name","Titrant Name","HCl","",7,6],["Calibration Log Number","Calibration Log #",12,"",8,0],'
                + '["Calibration Date & Time","","10-Mar-2021 | 07:45","",9,0],["","Calibrate Date","10-Mar-2021","",10,0],'
                + '["","Calibrate Time","07:45","",11,0],["Average Slope Value","Avg. Slope Value","97.3 %","",12,0],'
                + '["Titrant Nominal Concentration","Titrant N Conc.","100.0","mM",14,0],'
                + '["Titrant Actual Concentration","Titrant A Conc.","0.1012 ","M",15,0],'
                + '["Titrant Standardization Date & Time","","01-Mar-2021 | 10:00","",16,0],'
                + '["","StandardizeDate","01-Mar-2021","",17,0],["","StandardizeTime","10:00","",18,0],'
                + '["Titer Ratio","Titer Ratio","1.012","",19,0],'
                + '["Titration Technique","Titration Technique","Inflection","",24,0],'
                + '["Titration Type","Titration Type","Back Titration","",25,0]]'
                + '+++++' + cycle(1, "No", "0.05230") + '=====' + cycle(2, "Yes", "0.05270") + '+++++'
                + '[["Average Blank Value","Average Reagent","0.0523","mmol",2,2],["RSD","RSD","0.45","",3,3],'
                + '["Temperature","Temperature","25.0","C",4,0],'
                + '["Titration Duration (Minutes)","Duration (Min)","00:01:30","",5,0]]'
        var text = document.returnReportString()
        compare(text, expected)

        var read = readBack(text + "*****pH")
        verify(read.usableForPdf)
        compare(read.parameters[read.parameters.length - 1], ["Titration Type", "Titration Type", "Back Titration", "", "25", "0"])
        compare(read.cycleBlocks[1][1], ["Excluded", "Excluded", "Yes", "", "2", "2"])
        compare(read.cycleBlocks[1][2], ["Back Blank Value (Reagent Value)", "Reagent Value", "0.05270", "mmol", "4", "4"])
        compare(read.summary[0], ["Average Blank Value", "Average Reagent", "0.0523", "mmol", "2", "2"])
    }

    // The method rows every titration report of these runs begins with.
    function openingRows(sampleId) {
        return '[["Instrument Name","Titrator Name","K450-LAB","",1,0],["Date & Time","","15-Mar-2021 | 15:07","",2,1],'
                + '["","Date","15-Mar-2021","",3,2],["","Time","15:07","",4,3],'
                + '["Method Name","Method Name","Chloride in brine","",5,4],["Sample ID","Sample ID","' + sampleId + '","",6,5],'
                + '["Titrant Name","Titrant Name","HCl","",7,6],'
    }

    function test_goldenTitration() {
        publish("pH direct", {
            cycles: [{ values: cycleValues({ cycleNo: 1, calCon: 0.1023 }) },
                     { values: cycleValues({ cycleNo: 2, calCon: 0.1025, temperature: 25.4,
                                             runningDuration: new Date(1970, 0, 1, 0, 2, 0) }) }],
            setup: { instrumentName: "K450-LAB" }, calibration: { id: 0 },
            document: { avgConc: "0.1024|", rSD: "0.14|" },
            published: reportNames(reportHosts.reportModel(), {}) })
        var cycle = function(number, concentration, temperature, duration) {
            return '[["Cycle Number","Cycle Number",' + number + ',"",1,1],["Excluded","Excluded","No","",2,2],'
                    + '["Sample Concentration (1)","Sample Conc. 1","' + concentration + '","mg/L",5,5],'
                    + '["End Point Volume (1)","EP Volume 1","12.346","mL",8,8],'
                    + '["End Point Value (1)","EP Value 1","7.46","pH",11,11],'
                    + '["Temperature","Temperature","' + temperature + '","C",14,0],'
                    + '["Titration Duration (Minutes)","Duration (Min)","' + duration + '","",15,0]]'
        }
        var expected = openingRows("S-12")
                + '["Calibration Log Number","Calibration Log #","","",8,0],["Calibration Date & Time","","","",9,0],'
                + '["","Calibrate Date","","",10,0],["","Calibrate Time","","",11,0],'
                + '["Average Slope Value","Avg. Slope Value","","",12,0],'
                + '["Titrant Nominal Concentration","Titrant N Conc.","100.0","mM",14,0],'
                + '["Titrant Actual Concentration","Titrant A Conc.","0.1012 ","M",15,0],'
                + '["Titrant Standardization Date & Time","","01-Mar-2021 | 10:00","",16,0],'
                + '["","StandardizeDate","01-Mar-2021","",17,0],["","StandardizeTime","10:00","",18,0],'
                + '["Titer Ratio","Titer Ratio","1.012","",19,0],'
                + '["Titration Technique","Titr Technique","Inflection","",24,0],'
                + '["Titration Type","Titration Type","Direct Titration","",25,0],'
                + '["Blank Required","Blank Required","No","",26,0],["Reaction Ratio","Reaction Ratio","1.000","",37,0],'
                + '["Sample Molecular Weight","Sample MW","58.440","g/mol",38,0],'
                + '["Sample Amount","Sample Amount","0.05000","gram",39,7],'
                + '["Sample Density","Sample Density","1.050","g/cm^3",40,0],'
                + '["Titrant Pre-dose Volume (Titration)","Titrant Predose","2.000","mL",41,0],'
                + '["Titrant Max Volume","Titrant Max Vol","50.000","mL",43,0],'
                + '["Titration Process Control (Titration)","Titrate Control","Normal","",44,9]]'
                + '+++++' + cycle(1, "0.1023", "25.0", "00:01:30") + '=====' + cycle(2, "0.1025", "25.4", "00:02:00")
                + '+++++'
                + '[["Average Sample Concentration (1)","Average Conc. 1","0.1024","mg/L",1,1],'
                + '["RSD (1)","RSD (1)","0.14","",4,4],["Temperature","Temperature","25.2","C",7,0],'
                + '["Titration Duration (Minutes)","Duration (Min)","00:01:45","",8,0]]'
        var text = document.returnReportString()
        compare(text, expected)

        var read = readBack(text + "*****pH")
        verify(read.usableForPdf)
        compare(read.parameters.length, 28)
        compare(read.parameters[1], ["Date & Time", "", "15-Mar-2021 | 15:07", "", "2", "1"])
        compare(read.parameters[7], ["Calibration Log Number", "Calibration Log #", "", "", "8", "0"])
        compare(read.parameters[27], ["Titration Process Control (Titration)", "Titrate Control", "Normal", "", "44", "9"])
        compare(read.cycleBlocks.length, 2)
        compare(read.cycleBlocks[1][2], ["Sample Concentration (1)", "Sample Conc. 1", "0.1025", "mg/L", "5", "5"])
        compare(read.summary[2], ["Temperature", "Temperature", "25.2", "C", "7", "0"])
    }

    // An ISE-MKA run through create_Report_Data and the program's report
    // record: MKA cycle and summary rows, the addition text as graph string,
    // no images.
    function test_goldenMka() {
        var calibration = reportHosts.record("", { id: 0 })
        var standardisation = reportHosts.record("", { id: 0, titrantSetupModel: reportHosts.record("TitrantSetupModel", {}) })
        var log = reportHosts.record("", { id: 903, AvgConc: "1.238|", rsd: "0.55|", calibrationModel: calibration,
                                           standardisationLogModel: standardisation })
        var report = reportHosts.realReportModel()
        publish("ISE-MKA", { setup: { instrumentName: "K450-LAB" },
                             published: reportNames(report, { titrationLogModel: log }) })
        records.dm.storedMkaCycles = [
            reportHosts.record("MKATitrationCycleModel", mkaCycleValues({})),
            reportHosts.record("MKATitrationCycleModel", mkaCycleValues({
                cycleno: 2, inclAvg: 0, avgCalconc: 1.2401, avgPrecision: 2.05, spikeRecovery: 101.24, slope: -58.12,
                temperature: 25.4, runningDuration: new Date(1970, 0, 1, 0, 2, 30) }))]
        records.dm.storedMkaAdditions = [
            reportHosts.record("MKAadditionModel", additionValues({ additionNo: 1 })),
            reportHosts.record("MKAadditionModel", additionValues({ additionNo: 2, volume: 1, mVvalue: -52.81, precision: 999 })),
            reportHosts.record("MKAadditionModel", additionValues({ additionNo: 1, cycleno: 2, calConc: 0 })),
            reportHosts.record("MKAadditionModel", additionValues({ additionNo: 2, cycleno: 2 }))]
        document.create_Report_Data(77)

        var cycle = function(number, excluded, concentration, precision, recovery, slope, temperature, duration) {
            return '[["Cycle Number","Cycle Number",' + number + ',"",1,1],["Excluded","Excluded","' + excluded + '","",2,2],'
                    + '["Sample Concentration","Sample Conc.","' + concentration + '","mg/L",4,4],'
                    + '["Precision Level","Precision","' + precision + '","%",5,5],'
                    + '["Spike Recovery","Spike Recovery","' + recovery + '","%",6,6],'
                    + '["Electrode Slope","Fit Slope","' + slope + '","mV/dec",7,7],'
                    + '["Temperature","Temperature","' + temperature + '","C",8,0],'
                    + '["Titration Duration (Minutes)","Duration (Min)","' + duration + '","",9,0]]'
        }
        var expected = openingRows("S-12")
                + '["Titrant Concentration","Titrant Conc.","0.1000","mol/L",20,0],'
                + '["Titrant Input Date & Time","","02-Feb-2021 | 08:30","",21,0],'
                + '["","Titrant Date","02-Feb-2021","",22,0],["","Titrant Time","08:30","",23,0],'
                + '["Blank Required","Blank Required","No","",26,0],'
                + '["Sample Molecular Weight","Sample MW","58.440","g/mol",38,0],'
                + '["Sample Amount","Sample Amount","0.05000","gram",39,7],'
                + '["Sample Density","Sample Density","1.050","g/cm^3",40,0],'
                + '["Total Solution Volume","Total Sol.Vol","50.000","mL",42,8],'
                + '["Titrant Max Volume","Titrant Max Vol","50.000","mL",43,0],'
                + '["MKA Process Control","Process Control","Auto","",46,11]]'
                + '+++++' + cycle(1, "No", "1.235", "1.8", "98.8", "-57.9", "25.0", "00:02:00")
                + '=====' + cycle(2, "Yes", "1.240", "2.0", "101.2", "-58.1", "25.4", "00:02:30") + '+++++'
                + '[["Average Sample Concentration","Average Conc.","1.238","mg/L",1,1],["RSD","RSD","0.55","",2,2],'
                + '["Temperature","Temperature","25.2","C",3,0],'
                + '["Titration Duration (Minutes)","Duration (Min)","00:02:15","",4,0]]*****ISE-MKA'
        var graph = "1|0.500|-35.3|0.1|-57.9|212.5|1.235|1.8,2|1.000|-52.8|0.1|-57.9|212.5|1.235|,"
                + "++++++1|0.500|-35.3|0.1|-57.9|212.5||1.8,2|0.500|-35.3|0.1|-57.9|212.5|1.235|1.8,*****ISE-MKA"

        var stored = reportHosts.storedReport("titrationId", 903)
        compare(stored.reportType, "Titration")
        compare(stored.reportString, expected)
        compare(stored.graphString, graph)
        compare(stored.nullImages, [true, true, true, true, true])

        var read = readBack(stored.reportString)
        verify(read.usableForPdf)
        verify(read.isMka)
        compare(read.cycleBlocks.length, 2)
        compare(read.cycleBlocks[0][3], ["Precision Level", "Precision", "1.8", "%", "5", "5"])
        compare(read.cycleBlocks[1][1], ["Excluded", "Excluded", "Yes", "", "2", "2"])
        compare(read.summary[0], ["Average Sample Concentration", "Average Conc.", "1.238", "mg/L", "1", "1"])
        var readGraph = reportHosts.readGraph(stored.graphString)
        verify(readGraph.isMka)
        compare(readGraph.additions.length, 2)
        compare(readGraph.additions[0][1], ["2", "1.000", "-52.8", "0.1", "-57.9", "212.5", "1.235", ""])
        compare(readGraph.additions[1][0], ["1", "0.500", "-35.3", "0.1", "-57.9", "212.5", "", "1.8"])
    }
}
