// The heading lookup of the report page layout (globalConditions) and the
// dispatch of all four value lookups, over one baseline run per family with
// per-case changes (RuleCase.qml).
import QtQuick 2.7
import QtTest 1.2

RuleCase {
    id: testCase
    name: "HeadingRules"

    readonly property string n: "NILL"
    readonly property var headings: [
        "Resolution", "Buffer Group", "ISE Type", "Significant Digits", "Direct Measure Units",
        "Calibration Log Number", "Calibration Date & Time", "Calibrate Date", "Calibrate Time",
        "Average Slope Value", "Average Offset Value", "Titrant Name", "Titrant Nominal Concentration",
        "Titrant Actual Concentration", "Titrant Standardization Date & Time", "Titer Ratio",
        "Titrant Concentration", "Titrant Concentration Unit", "Titrant Input Date & Time",
        "Standardization Technique", "Standardization Number of Endpoints", "Standardization Reaction Ratio",
        "Standard Name", "Standard Amount", "Standard Amount Unit", "Standard Amount Value",
        "Standard Molecular Weight", "Standard Purity", "Standard Concentration", "Titrant Molecular Weight",
        "Titrant Pre-dose Volume", "Titrant Max Total Volume", "Standardization Process Control",
        "Standardization Pre-stir Duration", "Standardization Stir Speed", "Blank Required",
        "Blank Input Date & Time", "Reaction Ratio", "Reagent Reaction Ratio", "Titrant Reaction Ratio",
        "Reagent Amount", "Reagent Amount Value", "Reagent Molecular Weight", "Reagent Purity", "Reagent Weight",
        "Reagent Volume", "Reagent Concentration", "Sample Amount", "Sample Amount Unit",
        "Sample Molecular Weight", "Sample Density", "Titrant Pre-dose Volume (Titration)",
        "Total Solution Volume", "Titration Process Control", "User-Defined Process Control", "Sample ID",
        "Sample ID Method", "Temperature Unit", "ATC Value", "ATC Temperature", "ATC Offset",
        "Titration Technique", "Titration Type", "MKA Process Control"
    ]

    function heading(name) {
        var value = document.globalConditions(name)
        // Dates compare by their moment.
        return value instanceof Date ? "date " + value.getTime() : value
    }

    function dateOf(date) {
        return "date " + date.getTime()
    }

    // A key outside a lookup's table, or one that differs in case or by a
    // trailing blank, gives no value (not "NILL") in all four lookups.
    function test_unknownHeadings_data() {
        return [
            { tag: "lower case", heading: "resolution" }, { tag: "trailing blank", heading: "Resolution " },
            { tag: "constructor", heading: "constructor" }, { tag: "__proto__", heading: "__proto__" },
            { tag: "toString", heading: "toString" }, { tag: "hasOwnProperty", heading: "hasOwnProperty" },
            { tag: "empty", heading: "" }, { tag: "summary key in lower case", heading: "temperature" },
            { tag: "cycle key in lower case", heading: "excluded" },
            { tag: "measurement key with a blank", heading: "Measure_TempMode " },
            { tag: "measurement key in lower case", heading: "sample ID" }
        ]
    }

    function test_unknownHeadings(data) {
        publish("pH direct", { cycles: [{ values: { cycleNo: 1 } }] })
        compare(document.globalConditions(data.heading), undefined, "globalConditions")
        compare(document.summaryCondtionCheck(data.heading, 1), undefined, "summaryCondtionCheck")
        compare(document.cycleConditionCheck(document.titrationCyclesArray[0], data.heading, 1), undefined,
                "cycleConditionCheck")
        compare(document.calMeasureValues(data.heading), undefined, "calMeasureValues")
    }

    function test_everyHeadingAnswers() {
        publish("pH direct", {})
        compare(headings.length, 64)
        for (var i = 0; i < headings.length; i++) {
            compare(headings.indexOf(headings[i]), i, "listed once: " + headings[i])
            verify(document.globalConditions(headings[i]) !== undefined, headings[i])
        }
    }

    function test_electrodes_data() {
        var pH = [Math.fround(0.01), "NIST", n, n, n, 12, "10-Mar-2021 | 07:45", "10-Mar-2021", "07:45", "97.3 %", n,
                  n, "2.000", n, "Normal", n, "Inflection", "Direct Titration", n]
        return [
            { tag: "pH", electrode: "pH", changes: {}, expected: pH },
            { tag: "pH without calibration", electrode: "pH", changes: { calibration: { id: 0 } },
              expected: [Math.fround(0.01), "NIST", n, n, n, "", "", "", "", "", n,
                         n, "2.000", n, "Normal", n, "Inflection", "Direct Titration", n] },
            { tag: "pH, user-defined process control", electrode: "pH",
              changes: { titration: { titrationProcessControl: "User Defined" } },
              expected: [Math.fround(0.01), "NIST", n, n, n, 12, "10-Mar-2021 | 07:45", "10-Mar-2021", "07:45", "97.3 %", n,
                         n, "2.000", n, n, "User Defined", "Inflection", "Direct Titration", n] },
            { tag: "ISE-Titration", electrode: "ISE-Titration", changes: {},
              expected: [n, n, "Fluoride", 3, "ppm", n, n, n, n, n, n,
                         n, "2.000", n, "Normal", n, "Inflection", "Direct Titration", n] },
            { tag: "ISE-MKA", electrode: "ISE-MKA", changes: {},
              expected: [n, n, "Fluoride", 3, "ppm", n, n, n, n, n, n,
                         "36.460", n, "50.000", n, n, n, n, "Auto"] },
            { tag: "Redox", electrode: "Redox", changes: {},
              expected: [n, n, n, n, n, n, n, n, n, n, n,
                         n, "2.000", n, "Normal", n, "Inflection", "Direct Titration", n] }
        ]
    }

    function test_electrodes(data) {
        data.changes.electrode = { electrodeType: data.electrode }
        publish("pH direct", data.changes)
        compareEach(["Resolution", "Buffer Group", "ISE Type", "Significant Digits", "Direct Measure Units",
                     "Calibration Log Number", "Calibration Date & Time", "Calibrate Date", "Calibrate Time",
                     "Average Slope Value", "Average Offset Value", "Titrant Molecular Weight",
                     "Titrant Pre-dose Volume (Titration)", "Total Solution Volume", "Titration Process Control",
                     "User-Defined Process Control", "Titration Technique", "Titration Type", "MKA Process Control"],
                    heading, data.expected)
    }

    // A titrant is described by its standardisation (13 to 16) or by its own
    // concentration (17 to 19), never both.
    function test_titrantGroups_data() {
        return [
            { tag: "standardisation linked", family: "pH direct", changes: {},
              expected: ["HCl", "100.0", "0.1012 ", dateOf(new Date(2021, 2, 1, 10, 0, 0)), "1.012", n, n, n] },
            { tag: "no standardisation", family: "pH direct", changes: { standardisation: { id: 0 } },
              expected: ["HCl", n, n, n, n, "0.1000", "M", dateOf(titrantDate)] },
            { tag: "no standardisation, ISE-MKA", family: "ISE-MKA", changes: { standardisation: { id: 0 } },
              expected: ["HCl", n, n, n, n, "0.1000", "mol/L", dateOf(titrantDate)] },
            { tag: "user-defined titrant", family: "pH direct",
              changes: { titrant: { titrantName: "User Defined", titrantName_userDefined: "" } },
              expected: ["", "100.0", "0.1012 ", dateOf(new Date(2021, 2, 1, 10, 0, 0)), "1.012", n, n, n] }
        ]
    }

    function test_titrantGroups(data) {
        publish(data.family, data.changes)
        compareEach(["Titrant Name", "Titrant Nominal Concentration", "Titrant Actual Concentration",
                     "Titrant Standardization Date & Time", "Titer Ratio", "Titrant Concentration",
                     "Titrant Concentration Unit", "Titrant Input Date & Time"], heading, data.expected)
    }

    // A standardisation report takes the titrant's own nominal concentration and
    // does not read the standardisation (which only titration reports set).
    function test_nominalConcentrationOfStandardisation() {
        publish("standardisation", { titrant: { nominalConc: 0.05 } })
        document.standardizationObj = undefined
        compare(document.globalConditions("Titrant Nominal Concentration"), "0.05000")
    }

    // The titer ratio of a titration (heading 16, from the linked standardisation)
    // and of a standardisation summary (from the titrant and the run's averages):
    // the nominal concentration is brought into the unit of the results first. An
    // empty or unreadable result or a nominal concentration of 0 gives no ratio.
    function test_titerRatio_data() {
        return [
            { tag: "M, 100 mM", units: "M", nominal: 100, nominalUnit: "mM", avgConc: "0.1012|0.2", ratio: "1.012", actual: "0.1012" },
            { tag: "M, 0.1 M", units: "M", nominal: 0.1, nominalUnit: "M", avgConc: "0.1012", ratio: "1.012", actual: "0.1012" },
            { tag: "mM, 0.1 M", units: "mM", nominal: 0.1, nominalUnit: "M", avgConc: "101.2", ratio: "1.012", actual: "101.2" },
            { tag: "mM, 100 mM", units: "mM", nominal: 100, nominalUnit: "mM", avgConc: " 101.2 |99", ratio: "1.012", actual: "101.2 " },
            { tag: "nominal 0", units: "M", nominal: 0, nominalUnit: "M", avgConc: "0.1012", ratio: "", actual: "0.1012" },
            { tag: "empty result", units: "M", nominal: 0.1, nominalUnit: "M", avgConc: "", ratio: "", actual: "" },
            { tag: "result not a number", units: "M", nominal: 0.1, nominalUnit: "M", avgConc: "n/a|0.1", ratio: "", actual: "n/a" },
            { tag: "no result text", units: "M", nominal: 0.1, nominalUnit: "M", avgConc: undefined, ratio: "", actual: "" }
        ]
    }

    function test_titerRatio(data) {
        publish("pH direct", {
            standardTitrant: { nominalConc: data.nominal, nominalConc_Unit: data.nominalUnit, resultUnits: data.units },
            standardisation: { AvgConc: data.avgConc },
            titrant: { nominalConc: data.nominal, nominalConc_Unit: data.nominalUnit, resultUnits: data.units }
        })
        compare(document.globalConditions("Titer Ratio"), data.ratio, "heading 16")
        compare(document.globalConditions("Titrant Actual Concentration"), data.actual, "heading 14")
        document.isTitrationReport = false
        document.avgConc = data.avgConc
        compare(document.summaryCondtionCheck("Titer Ratio"), data.ratio, "summary")
    }

    function test_standards_data() {
        return [
            { tag: "Fixed Weight", mode: "Fixed Weight", input: "Standardization",
              expected: ["KHP", "0.200", "gram", "0.2000", "204.220", "99.5", n] },
            { tag: "Fixed Volume", mode: "Fixed Volume", input: "Standardization",
              expected: ["KHP", "0.200", "gram", "0.2000", n, n, "0.05000"] },
            { tag: "Variable Weight", mode: "Variable Weight", input: "Standardization",
              expected: ["KHP", "Variable Weight", "", n, "204.220", "99.5", n] },
            { tag: "Variable Volume", mode: "Variable Volume", input: "Standardization",
              expected: ["KHP", "Variable Volume", "", n, n, n, "0.05000"] },
            { tag: "another mode", mode: "Titrated", input: "Standardization",
              expected: ["KHP", "Titrated", "", n, n, n, n] },
            { tag: "manual entry", mode: "Fixed Weight", input: "Manual Entry",
              expected: [n, n, n, n, n, n, n] }
        ]
    }

    function test_standards(data) {
        publish("pH direct", { titrant: { standAmount: data.mode, concInputMode: data.input } })
        compareEach(["Standard Name", "Standard Amount", "Standard Amount Unit", "Standard Amount Value",
                     "Standard Molecular Weight", "Standard Purity", "Standard Concentration"], heading, data.expected)
    }

    function test_standardisationHandling_data() {
        return [
            { tag: "standardisation input", input: "Standardization",
              expected: ["Inflection", 2, "1.000", "1.000", "50.000", "Normal", 30, "Medium"] },
            { tag: "manual entry", input: "Manual Entry", expected: [n, n, n, n, n, n, n, n] }
        ]
    }

    function test_standardisationHandling(data) {
        publish("pH direct", { titrant: { concInputMode: data.input } })
        compareEach(["Standardization Technique", "Standardization Number of Endpoints",
                     "Standardization Reaction Ratio", "Titrant Pre-dose Volume", "Titrant Max Total Volume",
                     "Standardization Process Control", "Standardization Pre-stir Duration",
                     "Standardization Stir Speed"], heading, data.expected)
    }

    function test_reagents_data() {
        return [
            { tag: "Manual Calc.", type: "Back Titration", mode: "Manual Calc.", weightType: "Fixed Weight", blank: 0,
              expected: ["1.000", "2.000", "0.5000 mmol", "0.5000", n, n, n, n, n] },
            { tag: "Manual Volume", type: "Back Titration", mode: "Manual Volume", weightType: "Fixed Weight", blank: 0,
              expected: ["1.000", "2.000", "10.000 mL", n, n, n, n, "10.000", "0.1000"] },
            { tag: "Manual Weight, fixed", type: "Back Titration", mode: "Manual Weight", weightType: "Fixed Weight", blank: 0,
              expected: ["1.000", "2.000", "0.250 gram", n, "58.440", "99.4", "0.250", n, n] },
            { tag: "Manual Weight, variable", type: "Back Titration", mode: "Manual Weight", weightType: "Variable Weight",
              blank: 0, expected: ["1.000", "2.000", "Variable Weight", n, "58.440", "99.4", n, n, n] },
            { tag: "another mode, no blank", type: "Back Titration", mode: "None", weightType: "Fixed Weight", blank: 0,
              expected: ["1.000", "2.000", "Back Blank Titration", n, n, n, n, n, n] },
            { tag: "another mode, blank", type: "Back Titration", mode: "None", weightType: "Fixed Weight", blank: 0.0123,
              expected: ["1.000", "2.000", "0.01230 mmol", n, n, n, n, n, n] },
            { tag: "direct titration", type: "Direct Titration", mode: "Manual Weight", weightType: "Fixed Weight", blank: 0,
              expected: [n, n, n, n, n, n, n, n, n] }
        ]
    }

    // reagentPurity 99.45 is stored as the float 99.44999..., so one decimal gives 99.4.
    function test_reagents(data) {
        publish("pH direct", { titration: { titrationType: data.type, reagentAmount: data.mode,
                                            reagentWeightType: data.weightType, blankConcentration: data.blank } })
        compareEach(["Reagent Reaction Ratio", "Titrant Reaction Ratio", "Reagent Amount", "Reagent Amount Value",
                     "Reagent Molecular Weight", "Reagent Purity", "Reagent Weight", "Reagent Volume",
                     "Reagent Concentration"], heading, data.expected)
    }

    function test_fourFiveFormatAsNumber() {
        publish("standardisation", { titrant: { standAmount: "Fixed Volume", standConcentration: 12345.6 } })
        compare(document.globalConditions("Standard Concentration"), 12350)
        publish("back titration", { titration: { reagentAmount: "Manual Calc.", reagentAmountValue: 12345.6 } })
        compare(document.globalConditions("Reagent Amount"), "12350 mmol")
    }

    function test_blankRequired_data() {
        return [
            { tag: "back titration", electrode: "pH", type: "Back Titration", setting: "No", value: 0.05, blank: 0, expected: n },
            { tag: "No", electrode: "pH", type: "Direct Titration", setting: "No", value: 0.05, blank: 0.0123, expected: "No" },
            { tag: "Fixed", electrode: "pH", type: "Direct Titration", setting: "Fixed", value: 0.05, blank: 0.0123,
              expected: "0.05000 mmol" },
            { tag: "blank concentration", electrode: "pH", type: "Direct Titration", setting: "Variable", value: 0.05,
              blank: 0.0123, expected: "0.01230 mmol" },
            { tag: "no blank concentration", electrode: "pH", type: "Direct Titration", setting: "Variable", value: 0.05,
              blank: 0, expected: "Variable" },
            { tag: "ISE-MKA, No", electrode: "ISE-MKA", type: "Back Titration", setting: "No", value: 0.05, blank: 0,
              expected: "No" },
            { tag: "ISE-MKA, back titration", electrode: "ISE-MKA", type: "Back Titration", setting: "Fixed", value: 0.05,
              blank: 0, expected: "0.05000 M" }
        ]
    }

    function test_blankRequired(data) {
        publish("pH direct", { electrode: { electrodeType: data.electrode },
                               titration: { titrationType: data.type, blankRequired: data.setting,
                                            blankRequiredValue: data.value, blankConcentration: data.blank } })
        compare(document.globalConditions("Blank Required"), data.expected)
    }

    // The newest stored direct blank is looked up only for a direct titration
    // with a blank concentration; a blank run shows its own time.
    function test_blankInput_data() {
        var stored = new Date(2021, 2, 14, 9, 0, 0)
        return [
            { tag: "direct blank run", run: "Direct Blank", type: "Direct Titration", blank: 0,
              expected: dateOf(runDate), lookups: [] },
            { tag: "back blank run", run: "Back Blank", type: "Direct Titration", blank: 0.0123, expected: n, lookups: [] },
            { tag: "direct titration with a blank", run: "Direct Titration", type: "Direct Titration", blank: 0.0123,
              expected: dateOf(stored), lookups: ["Direct Blank"] },
            { tag: "back titration", run: "Back Titration", type: "Back Titration", blank: 0.0123, expected: n, lookups: [] },
            { tag: "blank concentration 0", run: "Direct Titration", type: "Direct Titration", blank: 0,
              expected: n, lookups: [] }
        ]
    }

    function test_blankInput(data) {
        publish("pH direct", { run: { titrationType: data.run },
                               titration: { titrationType: data.type, blankConcentration: data.blank } })
        compare(heading("Blank Input Date & Time"), data.expected)
        compare(records.runtitration.blankInputCalls, data.lookups)
    }

    // With the real run record and no stored direct blank the time is invalid.
    function test_blankInputWithoutStoredBlank() {
        publish("pH direct", { realRun: { titrationType: "Direct Titration" }, titration: { blankConcentration: 0.0123 } })
        var stored = document.globalConditions("Blank Input Date & Time")
        verify(stored instanceof Date)
        verify(isNaN(stored.getTime()))
    }

    function test_reactionRatio_data() {
        return [
            { tag: "mg/L", electrode: "pH", type: "Direct Titration", units: "mg/L", expected: "1.000" },
            { tag: "Consumption mmol", electrode: "pH", type: "Direct Titration", units: "Consumption mmol", expected: n },
            { tag: "F*Consumption mmol", electrode: "pH", type: "Direct Titration", units: "F*Consumption mmol", expected: n },
            { tag: "back titration", electrode: "pH", type: "Back Titration", units: "mg/L", expected: n },
            { tag: "ISE-MKA", electrode: "ISE-MKA", type: "Direct Titration", units: "mg/L", expected: n }
        ]
    }

    function test_reactionRatio(data) {
        publish("pH direct", { electrode: { electrodeType: data.electrode },
                               titration: { titrationType: data.type, resultUnits: data.units } })
        compare(document.globalConditions("Reaction Ratio"), data.expected)
    }

    // "mol/kg" is in both density lists, the consumption units in none, and
    // "Variable Volume" takes the list of any sample that is not weighed.
    function test_sampleUnits_data() {
        return [
            { tag: "Fixed Weight, mg/L", mode: "Fixed Weight", units: "mg/L", expected: ["58.440", "1.050"] },
            { tag: "Fixed Weight, mg/kg", mode: "Fixed Weight", units: "mg/kg", expected: ["58.440", n] },
            { tag: "Fixed Volume, mg/kg", mode: "Fixed Volume", units: "mg/kg", expected: ["58.440", "1.050"] },
            { tag: "Fixed Volume, mg/L", mode: "Fixed Volume", units: "mg/L", expected: ["58.440", n] },
            { tag: "Variable Volume, mg/kg", mode: "Variable Volume", units: "mg/kg", expected: ["58.440", "1.050"] },
            { tag: "Variable Volume, mg/L", mode: "Variable Volume", units: "mg/L", expected: ["58.440", n] },
            { tag: "Variable Weight, M", mode: "Variable Weight", units: "M", expected: [n, "1.050"] },
            { tag: "Fixed Weight, mol/kg", mode: "Fixed Weight", units: "mol/kg", expected: [n, "1.050"] },
            { tag: "Fixed Volume, mol/kg", mode: "Fixed Volume", units: "mol/kg", expected: [n, "1.050"] },
            { tag: "Fixed Volume, TAN", mode: "Fixed Volume", units: "TAN", expected: [n, "1.050"] },
            { tag: "Fixed Weight, Consumption mmol", mode: "Fixed Weight", units: "Consumption mmol", expected: [n, n] },
            { tag: "Fixed Volume, Consumption mmol", mode: "Fixed Volume", units: "Consumption mmol", expected: [n, n] }
        ]
    }

    function test_sampleUnits(data) {
        publish("pH direct", { titration: { sampleAmount: data.mode, resultUnits: data.units } })
        compareEach(["Sample Molecular Weight", "Sample Density"], heading, data.expected)
    }

    // Every entry of the three unit lists, and units in none of them: the
    // molecular weight shows for the 14 units of its list whatever the sample;
    // the density for the 11 units of the weighed list with a weighed sample
    // ("Fixed Weight", "Variable Weight") and for the 11 of the other list with
    // any other sample. Columns: molecular weight, density weighed, density other.
    function test_unitLists_data() {
        var rows = [
            ["mg/100mL", 1, 1, 0], ["mg/L", 1, 1, 0], ["g/100mL", 1, 1, 0], ["g/L", 1, 1, 0],
            ["ppm", 1, 1, 0], ["ppb", 1, 1, 0], ["oz/gal", 1, 1, 0], ["% w/v", 1, 1, 0],
            ["mg/100g", 1, 0, 1], ["mg/kg", 1, 0, 1], ["g/100g", 1, 0, 1], ["g/kg", 1, 0, 1],
            ["ppm by weight", 1, 0, 1], ["% w/w", 1, 0, 1],
            ["M", 0, 1, 0], ["mM", 0, 1, 0], ["mol/kg", 0, 1, 1],
            ["mmol/kg", 0, 0, 1], ["mmol/g", 0, 0, 1], ["TAN", 0, 0, 1], ["TBN", 0, 0, 1],
            ["Consumption mmol", 0, 0, 0], ["F*Consumption mmol", 0, 0, 0],
            ["mg/l", 0, 0, 0], ["ppm ", 0, 0, 0], ["", 0, 0, 0]
        ]
        return rows.map(function(row) {
            return { tag: "\"" + row[0] + "\"", units: row[0], weight: row[1] === 1,
                     weighed: row[2] === 1, other: row[3] === 1 }
        })
    }

    function test_unitLists(data) {
        publish("pH direct", { titration: { resultUnits: data.units, sampleMolecularWeight: 58.44,
                                            sampleDensity: 1.05 } })
        var modes = [["Fixed Weight", data.weighed], ["Variable Weight", data.weighed],
                     ["Fixed Volume", data.other], ["Variable Volume", data.other], ["Other", data.other]]
        for (var i = 0; i < modes.length; i++) {
            records.titration.sampleAmount = modes[i][0]
            compare(heading("Sample Molecular Weight"), data.weight ? "58.440" : n, modes[i][0] + ": molecular weight")
            compare(heading("Sample Density"), modes[i][1] ? "1.050" : n, modes[i][0] + ": density")
        }
    }

    function test_sampleAmount_data() {
        return [
            { tag: "Fixed Weight", mode: "Fixed Weight", value: 0.05, expected: ["0.05000", "gram"] },
            { tag: "Fixed Volume, 4/5 number", mode: "Fixed Volume", value: 12345.6, expected: [12350, "mL"] },
            { tag: "Variable Volume", mode: "Variable Volume", value: 3, expected: ["Variable Volume", ""] },
            { tag: "Variable Weight", mode: "Variable Weight", value: 3, expected: ["Variable Weight", ""] }
        ]
    }

    function test_sampleAmount(data) {
        publish("pH direct", { titration: { sampleAmount: data.mode, sampleAmountValue: data.value } })
        compareEach(["Sample Amount", "Sample Amount Unit"], heading, data.expected)
    }

    function test_sampleId_data() {
        return [
            { tag: "sample ID value", family: "pH direct", run: "Direct Titration", method: "Manual", expected: "S-12" },
            { tag: "method None", family: "pH direct", run: "Direct Titration", method: "None", expected: "None" },
            { tag: "direct blank run", family: "pH direct", run: "Direct Blank", method: "Manual", expected: "Blank" },
            { tag: "back blank run", family: "pH direct", run: "Back Blank", method: "None", expected: "Blank" },
            { tag: "standardisation report", family: "standardisation", run: "Direct Titration", method: "Manual", expected: n }
        ]
    }

    function test_sampleId(data) {
        publish(data.family, { run: { titrationType: data.run }, titration: { sampleID: data.method } })
        compare(document.globalConditions("Sample ID"), data.expected)
        compare(document.globalConditions("Sample ID Method"), data.method)
    }

    // The ATC offset is a temperature difference: in the Fahrenheit view it is
    // scaled by 9/5 instead of being converted as a temperature.
    function test_temperatureRows_data() {
        return [
            { tag: "Celsius", index: 0, points: [{ calValue: 25, temperature: 24.96, offset: 0.5 }],
              expected: ["C", "25.0", "25.0", "0.5"], converted: [] },
            { tag: "Fahrenheit", index: 1, points: [{ calValue: 25, temperature: 24.96, offset: 0.5 }],
              expected: ["F", "77.0", "77.0", "0.9"], converted: ["25.0", "25.0"] },
            { tag: "another index", index: 2, points: [{ calValue: 25, temperature: 24.96, offset: -0.5 }],
              expected: ["F", "77.0", "77.0", "-0.9"], converted: ["25.0", "25.0"] },
            { tag: "no calibration points", index: 1, points: [], expected: ["F", "", "", ""], converted: [] }
        ]
    }

    function test_temperatureRows(data) {
        publish("pH direct", { setup: { temperatureFormat_Index: data.index }, calibrationPoints: data.points })
        compareEach(["Temperature Unit", "ATC Value", "ATC Temperature", "ATC Offset"], heading, data.expected)
        compare(host.fahrenheitCalls, data.converted)
    }
}
