// The cycle and summary lookups of the report page layout and the calibration
// and measurement lookup, over one baseline run per family with per-case
// changes (RuleCase.qml).
import QtQuick 2.7
import QtTest 1.2

RuleCase {
    id: testCase
    name: "RowRules"

    readonly property string n: "NILL"

    function cycleValues(values) {
        var all = { cycleNo: 1, inclInAvg: 1, calCon: 0.1023, calCon2: 0.2, calCon3: 0.3, veqp2: 12.3456, veqp3: 15.5,
                    epValue1: 7.456, epValue2: 8.5, reagentAmountValue: 0.5, sampleAmountValue: 2.5,
                    standAmountValue: 0.2, temperature: 25, runningDuration: new Date(1970, 0, 1, 0, 1, 30) }
        for (var name in values)
            all[name] = values[name]
        return all
    }

    // The document with one cycle of those values; returns a lookup of that cycle.
    function cycleLookup(family, changes, values, count) {
        changes.cycles = [{ values: cycleValues(values) }]
        publish(family, changes)
        var cycle = document.titrationCyclesArray[0]
        return function(heading) {
            return document.cycleConditionCheck(cycle, heading, count)
        }
    }

    // End point 2 applies to every count but 1, end point 3 to a count of 3
    // only; the third end-point value is always the preset one.
    function test_endPointCounts_data() {
        return [
            { tag: "1", family: "pH direct", technique: "Inflection", count: 1,
              expected: [n, n, n, n, "7.46", n, n] },
            { tag: "2", family: "pH direct", technique: "Inflection", count: 2,
              expected: ["0.2000", n, "12.346", n, "7.46", "8.50", n] },
            { tag: "3", family: "pH direct", technique: "Inflection", count: 3,
              expected: ["0.2000", "0.3000", "12.346", "15.500", "7.46", "8.50", "9.00"] },
            { tag: "3, preset end points", family: "pH direct", technique: "Preset End Pt.", count: 3,
              expected: ["0.2000", "0.3000", "12.346", "15.500", "7.00", "8.25", "9.00"] },
            { tag: "2, standardisation", family: "standardisation", technique: "Inflection", count: 2,
              expected: [n, n, "12.346", n, "7.46", "8.50", n] }
        ]
    }

    function test_endPointCounts(data) {
        var lookup = cycleLookup(data.family, { titration: { titrationTechnique: data.technique } }, {}, data.count)
        compareEach(["Sample Concentration (2)", "Sample Concentration (3)", "End Point Volume (2)",
                     "End Point Volume (3)", "Titration End Point Value (1)", "Titration End Point Value (2)",
                     "Titration End Point Value (3)"], lookup, data.expected)
    }

    function test_excluded_data() {
        return [
            { tag: "included", electrode: "pH", className: "TitrationCycleModel", values: { inclInAvg: 1 }, expected: "No" },
            { tag: "excluded", electrode: "pH", className: "TitrationCycleModel", values: { inclInAvg: 0 }, expected: "Yes" },
            { tag: "MKA included", electrode: "ISE-MKA", className: "MKATitrationCycleModel", values: { inclAvg: 1 },
              expected: "No" },
            { tag: "MKA excluded", electrode: "ISE-MKA", className: "MKATitrationCycleModel", values: { inclAvg: 0 },
              expected: "Yes" },
            { tag: "MKA reads inclAvg only", electrode: "ISE-MKA", className: "TitrationCycleModel",
              values: { inclInAvg: 1 }, expected: "Yes" }
        ]
    }

    function test_excluded(data) {
        publish("pH direct", { electrode: { electrodeType: data.electrode },
                               cycles: [{ className: data.className, values: data.values }] })
        compare(document.cycleConditionCheck(document.titrationCyclesArray[0], "Excluded", 1), data.expected)
    }

    function test_amounts_data() {
        return [
            { tag: "back titration, variable weights", family: "back titration",
              changes: { titration: { reagentAmount: "Manual Weight", reagentWeightType: "Variable Weight",
                                      sampleAmount: "Variable Weight" } },
              expected: ["0.5000", "2.500", "gram", n, n, n, "mg/L", "pH"] },
            { tag: "back titration, fixed reagent weight, variable volume", family: "back titration",
              changes: { titration: { reagentAmount: "Manual Weight", reagentWeightType: "Fixed Weight",
                                      sampleAmount: "Variable Volume" } },
              expected: [n, "2.500", "mL", n, n, n, "mg/L", "pH"] },
            { tag: "direct titration, fixed weight", family: "pH direct",
              changes: { titration: { reagentAmount: "Manual Weight", reagentWeightType: "Variable Weight" } },
              expected: [n, n, "", n, n, n, "mg/L", "pH"] },
            { tag: "standardisation, variable weight", family: "standardisation",
              changes: { titrant: { standAmount: "Variable Weight", endPoint_Unit: "mV" } },
              expected: [n, n, n, "0.2000", "gram", "0.1023", "M", "mV"] },
            { tag: "standardisation, fixed weight", family: "standardisation",
              changes: { titrant: { standAmount: "Fixed Weight", endPoint_Unit: "mV" } },
              expected: [n, n, n, n, "", "0.1023", "M", "mV"] }
        ]
    }

    function test_amounts(data) {
        var lookup = cycleLookup(data.family, data.changes, {}, 1)
        compareEach(["Reagent Amount", "Sample Amount", "Sample Amount Unit", "Standard Amount", "Standard Amount Unit",
                     "Titrant Actual Concentration", "Result Units", "EP Unit"], lookup, data.expected)
    }

    function test_standardisationEndPoint_data() {
        return [
            { tag: "preset", technique: "Preset End Pt.", expected: "8.25" },
            { tag: "measured", technique: "Inflection", expected: "7.46" }
        ]
    }

    function test_standardisationEndPoint(data) {
        var lookup = cycleLookup("standardisation", { titrant: { standTechnique: data.technique } }, {}, 1)
        compare(lookup("Standardization End Point Value"), data.expected)
    }

    function test_cycleDuration_data() {
        return [
            { tag: "1 h 2 min 3 s", duration: new Date(1970, 0, 1, 1, 2, 3), expected: "01:02:03" },
            { tag: "45 s", duration: new Date(1970, 0, 1, 0, 0, 45), expected: "00:00:45" }
        ]
    }

    function test_cycleDuration(data) {
        var lookup = cycleLookup("pH direct", {}, { runningDuration: data.duration }, 1)
        compare(lookup("Duration (Minutes)"), data.expected)
    }

    function test_cycleBlankValues_data() {
        return [
            { tag: "direct blank", run: "Direct Blank", expected: ["0.1023", n] },
            { tag: "back blank", run: "Back Blank", expected: [n, "0.1023"] },
            { tag: "titration", run: "Direct Titration", expected: [n, n] }
        ]
    }

    function test_cycleBlankValues(data) {
        var lookup = cycleLookup("pH direct", { run: { titrationType: data.run } }, {}, 1)
        compareEach(["Blank Value", "Back Blank Value (Reagent Value)"], lookup, data.expected)
    }

    // Fields of the result texts: the first blank of a field is removed; a field
    // the text does not have, or no text at all, is the empty text.
    function test_summaryFields_data() {
        var avgConc = " 0.1023 | 0.2046 |0.3069"
        var rsd = "0.11|0.22|0.33"
        return [
            { tag: "1", family: "pH direct", avgConc: avgConc, rsd: rsd, count: 1,
              expected: ["0.1023 ", n, n, "0.11", n, n] },
            { tag: "2", family: "pH direct", avgConc: avgConc, rsd: rsd, count: 2,
              expected: ["0.1023 ", "0.2046 ", n, "0.11", "0.22", n] },
            { tag: "3", family: "pH direct", avgConc: avgConc, rsd: rsd, count: 3,
              expected: ["0.1023 ", "0.2046 ", "0.3069", "0.11", "0.22", "0.33"] },
            { tag: "two leading blanks keep one", family: "pH direct", avgConc: "0.1|  0.2", rsd: "1|2", count: 2,
              expected: ["0.1", " 0.2", n, "1", "2", n] },
            { tag: "fewer fields than end points", family: "pH direct", avgConc: "0.1023|0.2046", rsd: "0.11", count: 3,
              expected: ["0.1023", "0.2046", "", "0.11", "", ""] },
            { tag: "no result texts", family: "pH direct", avgConc: undefined, rsd: undefined, count: 1,
              expected: ["", n, n, "", n, n] },
            { tag: "standardisation", family: "standardisation", avgConc: avgConc, rsd: rsd, count: 3,
              expected: [n, n, n, n, n, n] }
        ]
    }

    function test_summaryFields(data) {
        publish(data.family, { document: { avgConc: data.avgConc, rSD: data.rsd } })
        compareEach(["Average Sample Concentration (1)", "Average Sample Concentration (2)",
                     "Average Sample Concentration (3)", "RSD (1)", "RSD (2)", "RSD (3)"],
                    function(heading) { return document.summaryCondtionCheck(heading, data.count) }, data.expected)
    }

    // The averages take excluded cycles too; a run without cycles has none.
    function test_summaryAverages_data() {
        function cycle(temperature, minutes, seconds, included) {
            return { values: cycleValues({ temperature: temperature, inclInAvg: included,
                                           runningDuration: new Date(1970, 0, 1, 0, minutes, seconds) }) }
        }
        return [
            { tag: "one excluded", family: "pH direct", index: 0, cycles: [cycle(25.0, 1, 30, 1), cycle(25.4, 2, 0, 0)],
              expected: ["25.2", "00:01:45"] },
            { tag: "fractions of a second dropped", family: "pH direct", index: 0,
              cycles: [cycle(20, 0, 10, 1), cycle(21, 0, 11, 1)], expected: ["20.5", "00:00:10"] },
            { tag: "Fahrenheit view", family: "pH direct", index: 1, cycles: [cycle(25.0, 1, 30, 1), cycle(25.4, 2, 0, 1)],
              expected: ["77.4", "00:01:45"] },
            { tag: "standardisation", family: "standardisation", index: 0,
              cycles: [cycle(25.0, 1, 30, 1), cycle(25.4, 2, 0, 1)], expected: ["25.2", "00:01:45"] },
            { tag: "no cycles", family: "pH direct", index: 0, cycles: [], expected: [n, n] }
        ]
    }

    function test_summaryAverages(data) {
        publish(data.family, { cycles: data.cycles, setup: { temperatureFormat_Index: data.index } })
        compareEach(["Temperature", "Titration Duration (Minutes)"],
                    function(heading) { return document.summaryCondtionCheck(heading, 1) }, data.expected)
    }

    function test_summaryBlanks_data() {
        return [
            { tag: "direct blank", run: "Direct Blank", expected: ["0.1023", n] },
            { tag: "back blank", run: "Back Blank", expected: [n, "0.1023"] },
            { tag: "titration", run: "Direct Titration", expected: [n, n] }
        ]
    }

    function test_summaryBlanks(data) {
        publish("pH direct", { run: { titrationType: data.run }, document: { avgConc: "0.1023|0.2" } })
        compareEach(["Average Blank", "Average Reagent"],
                    function(heading) { return document.summaryCondtionCheck(heading, 1) }, data.expected)
    }

    function measured(key) {
        return document.calMeasureValues(key)
    }

    function test_readModes_data() {
        return [
            { tag: "pH", mode: "pH", expected: ["pH value", "7.12", "Average Slope", " %"] },
            { tag: "Redox", mode: "Redox", expected: ["Redox value", "7.1", "Offset", " mV"] },
            { tag: "ISE", mode: "ISE", expected: ["Concentration", "7.123", "Average Slope", " mV/dec"] },
            { tag: "another mode", mode: "Conductivity", expected: ["Concentration", "7.1", "Average Slope", " mV/dec"] }
        ]
    }

    function test_readModes(data) {
        publish("pH direct", { measurement: { readMode: data.mode } })
        compareEach(["Measure_readModeLabel", "Measure_readModeValue", "Measure_avgSlopeLabel",
                     "Measure_slopeUnitsLabel"], measured, data.expected)
    }

    // calLogId 0: the measurement has no calibration log.
    function test_calibrationLog_data() {
        return [
            { tag: "none", calLogId: 0, expected: ["Average Slope", "", "", "", ""] },
            { tag: "12", calLogId: 12, expected: ["Average Slope", "97.3", " %", 12, "10-Mar-2021 07:45"] }
        ]
    }

    function test_calibrationLog(data) {
        publish("pH direct", { measurement: { calLogId: data.calLogId } })
        compareEach(["Measure_avgSlopeLabel", "Measure_AverageSlope", "Measure_slopeUnitsLabel", "Measure_Cal Log #",
                     "Measure_Calibrated"], measured, data.expected)
    }

    function test_measurementTexts_data() {
        return [
            { tag: "sample ID method None", changes: { sampleId: "None", sampleIdValue: "S-7" }, key: "Sample ID",
              expected: "None" },
            { tag: "sample ID", changes: { sampleId: "Manual", sampleIdValue: "S-7" }, key: "Sample ID", expected: "S-7" },
            { tag: "unit None", changes: { directMeasurementUnit: "None" }, key: "Measure_readModeUnits", expected: "" },
            { tag: "unit empty", changes: { directMeasurementUnit: "" }, key: "Measure_readModeUnits", expected: "" },
            { tag: "unit ppm", changes: { directMeasurementUnit: "ppm" }, key: "Measure_readModeUnits", expected: "ppm" },
            { tag: "ATC", changes: { isATC: true }, key: "Measure_TempMode", expected: "(ATC)" },
            { tag: "manual temperature", changes: { isATC: false }, key: "Measure_TempMode", expected: "(MAN)" }
        ]
    }

    function test_measurementTexts(data) {
        publish("pH direct", { measurement: data.changes })
        compare(document.calMeasureValues(data.key), data.expected)
    }

    function test_calibrationLabels_data() {
        return [
            { tag: "pH", electrode: "pH", expected: ["Average Slope", " %"] },
            { tag: "Redox", electrode: "Redox", expected: ["Offset", " mV"] },
            { tag: "ISE", electrode: "ISE", expected: ["Average Slope", " mV/dec"] }
        ]
    }

    function test_calibrationLabels(data) {
        publish("pH direct", { calibrationRecord: { electrodeType: data.electrode } })
        compareEach(["Cal_avgSlopeLabel", "Cal_slopeUnitsLabel"], measured, data.expected)
    }
}
