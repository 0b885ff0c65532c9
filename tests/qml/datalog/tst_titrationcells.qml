// Cell texts of the titration log table, straight from its rule functions.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/TitrationLogCells.js" as Cells

TestCase {
    id: testCase
    name: "TitrationCells"

    // The main window's significant-figure formatter, as the table gets it.
    function sig(n, s, d) {
        if (Math.abs(n) < Math.pow(10, Number(s) - Number(d)))
            return n.toFixed(d)
        var p = n.toPrecision(s)
        if (Math.abs(Number(p)) >= Math.pow(10, s))
            return Math.round(p)
        return p
    }

    function test_blankConcentration_data() {
        return [
            { tag: "0", value: 0, text: "0.00000" },
            { tag: "0.05", value: 0.05, text: "0.05000" },
            { tag: "12.3456", value: 12.3456, text: "12.35" },
            { tag: "12345", value: 12345, text: "12350" }
        ]
    }

    function test_blankConcentration(data) {
        compare(String(sig(data.value, 4, 5)), data.text)
    }

    function test_titrantConcentration_data() {
        return [
            { tag: "manual", mode: "Manual Entry", text: "0.1000 mol/L" },
            { tag: "nominal", mode: "Standardized", text: "0.2000 N" },
            { tag: "empty mode", mode: "", text: "0.2000 N" }
        ]
    }

    function test_titrantConcentration(data) {
        var titrant = { concInputMode: data.mode, concInputMode_manualEntry: 0.1, concInputMode_Unit: "mol/L",
                        nominalConc: 0.2, nominalConc_Unit: "N" }
        compare(Cells.titrantConcentration(titrant, sig), data.text)
    }

    function test_logRowTexts() {
        compare(Cells.titrationType("Direct Titration"), "Direct")
        compare(Cells.titrationType("Back Titration"), "Back")
        compare(Cells.titrationType(""), "Back")
        compare(Cells.sampleId("None"), "")
        compare(Cells.sampleId("S-17"), "S-17")
        compare(Cells.slope(0, 98.76, "pH"), " ")
        compare(Cells.slope(3, 98.76, "pH"), "98.8%")
        compare(Cells.slope(3, -58.14, "ISE"), "-58.1 mV/dec")
        compare(Cells.offset(0, 4.44), " ")
        compare(Cells.offset(2, 4.44), "4.4 mV")
        compare(Cells.temperature(25, 0), "25.0 C")
        compare(Cells.temperature(25.04, 1), "77 F")
        compare(Cells.temperature(25.06, 1), "77.18 F")
    }

    function test_sampleAmount_data() {
        return [
            { tag: "fixed volume", type: "Fixed Volume", value: 10, text: "10.000 mL" },
            { tag: "variable volume", type: "Variable Volume", value: 2.5, text: "2.500 mL" },
            { tag: "weight", type: "Fixed Weight", value: 10, text: "10.000 g" },
            { tag: "empty", type: "", value: 0.1234, text: "0.123 g" }
        ]
    }

    function test_sampleAmount(data) {
        compare(Cells.sampleAmount({ sampleAmount: data.type, sampleAmountValue: data.value }), data.text)
    }

    function test_presetEndPoints_data() {
        return [
            { tag: "other technique", technique: "Equivalence Pt.", count: 1, text: "" },
            { tag: "one", technique: "Preset End Pt.", count: 1, text: "4.5 pH" },
            { tag: "two", technique: "Preset End Pt.", count: 2, text: "4.5|8.2 pH" },
            { tag: "three", technique: "Preset End Pt.", count: 3, text: "4.5|8.2|9.1 pH" },
            { tag: "zero", technique: "Preset End Pt.", count: 0, text: "4.5|8.2|9.1 pH" }
        ]
    }

    function test_presetEndPoints(data) {
        var setup = { titrationTechnique: data.technique, noOfEndPoints: data.count, endPointValues: 4.5,
                      endPointValues_Second: 8.24, endPointValues_Third: 9.05, displayUnits: "pH" }
        compare(Cells.presetEndPoints(setup), data.text)
    }

    function test_cycleValues_data() {
        return [
            { tag: "one", v: [0.5, 0, 0], results: "0.5000", volumes: "0.500" },
            { tag: "two", v: [0.5, 1.25, 0], results: "0.5000 |1.250", volumes: "0.500|1.250" },
            { tag: "three", v: [0.5, 1.25, 2], results: "0.5000 |1.250 |2.000", volumes: "0.500|1.250|2.000" },
            { tag: "first 0", v: [0, 1.25, 2], results: "", volumes: "" },
            { tag: "second 0", v: [0.5, 0, 2], results: "", volumes: "" },
            { tag: "small", v: [0.012, 0, 0], results: "0.01200", volumes: "0.012" }
        ]
    }

    function test_cycleValues(data) {
        compare(Cells.results(data.v[0], data.v[1], data.v[2], sig), data.results)
        compare(Cells.volumes(data.v[0], data.v[1], data.v[2]), data.volumes)
    }

    function test_initialValue_data() {
        return [
            { tag: "0.1", resolution: 0.1, text: "7.1 pH" },
            { tag: "0.01", resolution: 0.01, text: "7.12 pH" },
            { tag: "0.001", resolution: 0.001, text: "7.123 pH" },
            { tag: "single-precision 0.1", resolution: Math.fround(0.1), text: "7.1 pH" },
            { tag: "unset", resolution: undefined, text: "7.123 pH" }
        ]
    }

    function test_initialValue(data) {
        compare(Cells.initialValue("7.12345", data.resolution, "pH"), data.text)
    }

    function test_initialValueWithoutNumber() {
        compare(Cells.initialValue("abc", 0.1, "mV"), "NaN mV")
    }

    function test_foundEndPoints_data() {
        return [
            { tag: "preset", technique: "Preset End Pt.", count: 1, text: " " },
            { tag: "one", technique: "Equivalence Pt.", count: 1, text: "4.6 mV" },
            { tag: "two", technique: "Equivalence Pt.", count: 2, text: "4.6 | 8.3 mV" },
            { tag: "three", technique: "Equivalence Pt.", count: 3, text: "" }
        ]
    }

    function test_foundEndPoints(data) {
        var setup = { titrationTechnique: data.technique, noOfEndPoints: data.count }
        compare(Cells.foundEndPoints(setup, 4.56, 8.25, "mV"), data.text)
        compare(Cells.foundEndPoints(null, 4.56, 8.25, "mV"), "")
    }

    function test_duration() {
        compare(Cells.duration(new Date(2000, 0, 1, 1, 2, 3)), "01:02:03")
        compare(Cells.duration(new Date(NaN)), "")
        compare(Cells.duration(undefined), "")
    }

    function test_fun() {
        var date = new Date(2024, 2, 5, 14, 7, 9)
        compare(Cells.fun(date), Qt.formatDateTime(date))
    }
}
