// Test case of the report page layout's value lookups: publishes one run of a
// family (pH direct titration, back titration, standardisation, ISE-MKA; each
// with a measurement and the calibration of a calibration run) with
// per-case changes, and sets the document's own properties as create_Report_Data
// would. Records are the program's classes (numbers as 32-bit floats); the
// calibration and standardisation logs are property maps with float numbers.
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: ruleCase

    property var host
    property var document
    property var records
    property var runDate: new Date(2021, 2, 15, 15, 7, 9)
    property var titrantDate: new Date(2021, 1, 2, 8, 30, 0)

    Component {
        id: dataServiceComponent
        RecordingDataService {}
    }

    Component {
        id: runComponent
        RecordingRun {}
    }

    function initTestCase() {
        qmlWarnings.watch()
    }

    function cleanup() {
        reportHosts.release()
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function familyValues(family) {
        var values = {
            electrode: { electrodeType: "pH", resolution: 0.01, bufferGroup: "NIST", iseType: "Fluoride",
                         significantDigits: 3, directMeasureUnit: "ppm" },
            titration: { titrationType: "Direct Titration", displayUnits: "pH", titrationTechnique: "Inflection",
                         noOfEndPoints: 1, endPointValues: 7, endPointValues_Second: 8.25, endPointValues_Third: 9,
                         resultUnits: "mg/L", blankRequired: "No", blankRequiredValue: 0.05, blankConcentration: 0,
                         reactionRatio: 1, reagentAmount: "Manual Calc.", reagentAmountValue: 0.5,
                         reagentConcentration: 0.1, reagentMolecularWeight: 58.44, reagentPurity: 99.45,
                         reagentReactionRatio: 1, reagentVolume: 10, reagentWeight: 0.25,
                         reagentWeightType: "Fixed Weight", titrantReactionRatio: 2, sampleAmount: "Fixed Weight",
                         sampleAmountValue: 0.05, sampleDensity: 1.05, sampleID: "Manual", sampleIDValue: "S-12",
                         sampleMolecularWeight: 58.44, preDoseTitrantVolume: 2, maxTotalTitrantVolume: 50,
                         totalSolutionVolume: 50, titrationProcessControl: "Normal", mkaProcessControl: "Auto" },
            titrant: { titrantName: "HCl", titrantName_userDefined: "", concInputMode: "Manual Entry",
                       concInputMode_Unit: "M", nominalConc: 0.1, nominalConc_Unit: "M", titrantConcentration: "mol/L",
                       titrantConcentrationValue: 0.1, resultUnits: "M", noOfEndPoints: 2, endPointsValues: 8.25,
                       endPoint_Unit: "pH", standTechnique: "Inflection", standReactionRatio: 1, standardName: "KHP",
                       standardName_userDefined: "", standAmount: "Fixed Weight", standAmount_Value: 0.2,
                       standAmount_Unit: "gram", standConcentration: 0.05, standMolecularWeight: 204.22,
                       standardPurity: 99.5, titrantMolecularWeight: 36.46, preDoseTitrantVolume: 1,
                       maxTotalVolume: 50, standProcessControl: "Normal", preStirDuration: 30, stirSpeed: "Medium",
                       mupdatedAt: titrantDate },
            run: { titrationType: "Direct Titration", mcreatedAt: runDate, mupdatedAt: runDate,
                   lastBlankInput: new Date(2021, 2, 14, 9, 0, 0) },
            setup: { dateFormat_Index: 3, timeFormat_Index: 1, temperatureFormat_Index: 0 },
            calibration: { id: 12, mcreatedAt: new Date(2021, 2, 10, 7, 45, 0), avgSlope: 97.26 },
            standardisation: { id: 5, AvgConc: " 0.1012 |0.1009", createdAt: new Date(2021, 2, 1, 10, 0, 0) },
            standardTitrant: { nominalConc: 100, nominalConc_Unit: "mM", resultUnits: "M" },
            calibrationPoints: [{ calValue: 25, temperature: 25, offset: 0.5 }],
            calibrationRecord: { electrodeType: "pH" },
            measurement: { readMode: "pH", scaledValue: 7.1234, resolution: 0.01, significantDigits: 4,
                           directMeasurementUnit: "None", isATC: true, calLogId: 12, calAvg: 97.26,
                           calDateTime: new Date(2021, 2, 10, 7, 45, 0), sampleId: "Manual", sampleIdValue: "S-7" },
            published: {},
            document: { isTitrationReport: true, avgConc: "0.1023|0.2046|0.3069", rSD: "0.11|0.22|0.33",
                        resolution: 2 }
        }
        if (family === "back titration")
            values.titration.titrationType = "Back Titration"
        else if (family === "standardisation") {
            values.document.isTitrationReport = false
            values.titrant.concInputMode = "Standardization"
        } else if (family === "ISE-MKA") {
            values.electrode.electrodeType = "ISE-MKA"
        } else if (family !== "pH direct") {
            fail("no family " + family)
        }
        return values
    }

    // Publishes a run of the family with `changes` ({ part: { name: value } };
    // `calibrationPoints` and `cycles` replace the lists, `published` adds
    // context names) and returns the document.
    function publish(family, changes) {
        var values = familyValues(family)
        for (var part in changes) {
            if (Array.isArray(changes[part]) || values[part] === undefined) {
                values[part] = changes[part]
                continue
            }
            for (var name in changes[part])
                values[part][name] = changes[part][name]
        }
        var dm = createTemporaryObject(dataServiceComponent, ruleCase)
        var points = []
        for (var i = 0; i < values.calibrationPoints.length; i++)
            points.push(reportHosts.record("CalibrationCycleModel", values.calibrationPoints[i]))
        dm.calibrationcycles = points
        dm.calibrationModel = reportHosts.record("CalibrationModel", values.calibrationRecord)
        var run = createTemporaryObject(runComponent, ruleCase, values.run)
        records = {
            dm: dm,
            electrode: reportHosts.record("ElectrodeSetupModel", values.electrode),
            titration: reportHosts.record("TitrationSetupModel", values.titration),
            titrant: reportHosts.record("TitrantSetupModel", values.titrant),
            runtitration: values.realRun ? reportHosts.record("TitrationModel", values.realRun) : run,
            setup: reportHosts.record("SetupModel", values.setup),
            measurement: reportHosts.record("MeasurementModel", values.measurement)
        }
        // Further names (the report record, logs, controller) as given.
        for (var extra in values.published)
            records[extra] = values.published[extra]
        // The record resets its end-point count when the technique is set
        // (the values are set in name order), so the count is set again last.
        records.titrant.noOfEndPoints = values.titrant.noOfEndPoints
        host = reportHosts.create("ReportFormat", records)
        verify(host)
        document = host.document
        document.calibrationModelObj = reportHosts.record("", values.calibration)
        values.standardisation.titrantSetupModel = reportHosts.record("TitrantSetupModel", values.standardTitrant)
        document.standardizationObj = reportHosts.record("", values.standardisation)
        var cycles = values.cycles === undefined ? [] : values.cycles
        var cycleRecords = []
        for (var c = 0; c < cycles.length; c++)
            cycleRecords.push(reportHosts.record(cycles[c].className || "TitrationCycleModel", cycles[c].values))
        document.titrationCyclesArray = cycleRecords
        for (var property in values.document)
            document[property] = values.document[property]
        return document
    }

    // compare() of each value with its expectation, naming the heading.
    function compareEach(headings, actual, expected) {
        for (var i = 0; i < headings.length; i++)
            compare(actual(headings[i]), expected[i], headings[i])
    }
}
