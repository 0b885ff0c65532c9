// The report page layout document's frame: the report and graph strings, the
// cycle images, the resolution and the store call of create_Report_Data. The
// section builders are replaced by fixed rows (SectionedReportFormat), so the
// report string's grammar is checked on its own.
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: testCase
    name: "ReportFormat"

    property var dm
    property var names
    property var host
    property var document
    property var runTime: new Date(2021, 2, 15, 15, 7, 9)

    Component {
        id: dataServiceComponent
        RecordingDataService {}
    }

    Component {
        id: controllerComponent
        QtObject {
            function returnBuildNumber() {}
        }
    }

    function initTestCase() {
        qmlWarnings.watch()
    }

    function cleanup() {
        reportHosts.release()
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    // The names of a pH direct titration of log 41 (standardisation log 17),
    // with `changes` applied: a name set to undefined is left out.
    function publish(changes) {
        dm = createTemporaryObject(dataServiceComponent, testCase)
        names = {
            dm: dm,
            electrode: reportHosts.record("ElectrodeSetupModel", { electrodeType: "pH", resolution: 0.01 }),
            titration: reportHosts.record("TitrationSetupModel", { displayUnits: "pH", titrationType: "Direct Titration" }),
            titrant: reportHosts.record("TitrantSetupModel"),
            runtitration: reportHosts.record("TitrationModel", { titrationType: "Direct Titration", mcreatedAt: runTime }),
            method: reportHosts.record("MethodModel", { methodName: "Chloride in brine" }),
            reportModel: reportHosts.reportModel(),
            titrationLogModel: reportHosts.record("TitrationLogModel", { id: 41, AvgConc: "0.1012|", rsd: "0.21|" }),
            standardisationLogModel: reportHosts.record("StandardisationLogModel", { id: 17, AvgConc: "0.1009|", RSD: "0.30|" }),
            setup: reportHosts.record("SetupModel", { dateFormat_Index: 3, timeFormat_Index: 1, temperatureFormat_Index: 0 }),
            reportController: createTemporaryObject(controllerComponent, testCase)
        }
        for (var name in changes) {
            if (changes[name] === undefined)
                delete names[name]
            else
                names[name] = changes[name]
        }
        host = reportHosts.create("SectionedReportFormat", names)
        verify(host)
        document = host.document
    }

    // Titration cycle records whose curves and images name their cycle.
    function cycles(count) {
        var list = []
        for (var i = 1; i <= count; i++) {
            list.push(reportHosts.record("TitrationCycleModel", {
                cycleNo: i, graphPoints: "(0.000|" + i + ".00),(0.100|" + i + ".50)", cycleImage: "png-" + i }))
        }
        return list
    }

    function row(label, value) {
        return [label, "", value, "", 1, 0]
    }

    function test_reportString_data() {
        var a = row("Method Name", "Chloride in brine")
        var b = row("Sample ID", "S-12")
        var c = row("Temperature", "25.0")
        var nill = row("Reagent Purity", "NILL")
        return [
            { tag: "no cycles", method: [a, nill], cycleRows: [], summary: [c],
              expected: '[["Method Name","","Chloride in brine","",1,0]]++++++++++[["Temperature","","25.0","",1,0]]*****pH' },
            { tag: "three cycles keeping 2, 0 and 1 rows", method: [], cycleRows: [[a, nill, b], [nill], [c]], summary: [],
              expected: '[]+++++' + JSON.stringify([a, b]) + '=====[]=====' + JSON.stringify([c]) + '+++++[]*****pH' },
            { tag: "one cycle", method: [a], cycleRows: [[b]], summary: [c],
              expected: JSON.stringify([a]) + '+++++' + JSON.stringify([b]) + '+++++' + JSON.stringify([c]) + '*****pH' },
            { tag: "only the text NILL drops a row", method: [row("A", ""), row("B", 0), row("C", "NILL"), row("D", "nill"), row("E", " NILL")],
              cycleRows: [], summary: [],
              expected: '[["A","","","",1,0],["B","",0,"",1,0],["D","","nill","",1,0],["E",""," NILL","",1,0]]+++++' + '+++++[]*****pH' },
            { tag: "escapes", method: [['Say "hi"', "a\\b", "\u0001\n", "\u00b0C", 1, 1]], cycleRows: [], summary: [],
              expected: '[["Say \\"hi\\"","a\\\\b","\\u0001\\n","\u00b0C",1,1]]++++++++++[]*****pH' },
            { tag: "no numbers become null", method: [["Slope", "", NaN, "mV", Infinity, undefined]], cycleRows: [], summary: [],
              expected: '[["Slope","",null,"mV",null,null]]++++++++++[]*****pH' },
            { tag: "rows are cut or filled to six elements", method: [["A", "a", 1, "u", 2, 3, "extra"], ["B", "b", 2]],
              cycleRows: [], summary: [],
              expected: '[["A","a",1,"u",2,3],["B","b",2,null,null,null]]++++++++++[]*****pH' }
        ]
    }

    function test_reportString(data) {
        publish({})
        dm.storedCycles = cycles(data.cycleRows.length)
        document.methodRows = data.method
        document.cycleRows = data.cycleRows
        document.summaryRows = data.summary
        document.create_Report_Data(5)
        compare(names.reportModel.reportString, data.expected)
        compare(names.reportModel.calls.length, 1)
        compare(names.reportModel.calls[0].reportString, data.expected, "stored with the record")
    }

    // The builders follow the run kind; the record is keyed by the log record's
    // id (not the id the cycles were loaded for) and stamped with the run's time.
    function test_runKind_data() {
        return [
            { tag: "titration", deviceMode: "Titration", titrationType: "Direct Titration", kind: "titration",
              logId: 41, reportType: "Titration", isTitrationReport: true, avgConc: "0.1012|", rSD: "0.21|" },
            { tag: "back titration", deviceMode: "Titration", titrationType: "Back Titration", kind: "titration",
              logId: 41, reportType: "Titration", isTitrationReport: true, avgConc: "0.1012|", rSD: "0.21|" },
            { tag: "direct blank", deviceMode: "Titration", titrationType: "Direct Blank", kind: "blank",
              logId: 41, reportType: "Titration", isTitrationReport: true, avgConc: "0.1012|", rSD: "0.21|" },
            { tag: "back blank", deviceMode: "Titration", titrationType: "Back Blank", kind: "blank",
              logId: 41, reportType: "Titration", isTitrationReport: true, avgConc: "0.1012|", rSD: "0.21|" },
            { tag: "standardisation", deviceMode: "Standardization", titrationType: "Direct Titration", kind: "standardization",
              logId: 17, reportType: "Standardization", isTitrationReport: false, avgConc: "0.1009|", rSD: "0.30|" }
        ]
    }

    function test_runKind(data) {
        publish({})
        dm.deviceMode = data.deviceMode
        names.runtitration.titrationType = data.titrationType
        var stored = cycles(2)
        dm.storedCycles = stored
        document.create_Report_Data(5)

        var builders = {
            titration: ["titration_MethodArray", "titration_ResultSummayArray", "titration_CycleArray", "titration_CycleArray"],
            blank: ["blankRun_MethodArray", "blank_titration_ResultSummayArray", "blank_titration_CycleArray", "blank_titration_CycleArray"],
            standardization: ["standardization_MethodArray", "standardization_SummaryArray",
                              "standardization_CycleArray", "standardization_CycleArray"]
        }
        compare(document.builderCalls, builders[data.kind])
        verify(document.builtCycles[0] === stored[0] && document.builtCycles[1] === stored[1], "cycles in order")
        compare(dm.loads, [["getTitrationCycleLogFromDb", 5]])

        compare(document.isTitrationReport, data.isTitrationReport)
        compare(document.avgConc, data.avgConc)
        compare(document.rSD, data.rSD)
        var log = data.kind === "standardization" ? names.standardisationLogModel : names.titrationLogModel
        verify(document.calibrationModelObj === log.calibrationModel, "calibration of the log")
        compare(document.resolution, 2)

        var calls = names.reportModel.calls
        compare(calls.length, 1)
        compare(calls[0].logId, data.logId)
        compare(calls[0].reportType, data.reportType)
        compare(calls[0].titrationTimeStamp.getTime(), runTime.getTime())
        compare(calls[0].dateFormat, 3)
        compare(calls[0].timeFormat, 1)
        compare(calls[0].graphString, "(0.000|1.00),(0.100|1.50)+++++(0.000|2.00),(0.100|2.50)=====pH")
        compare(calls[0].cycleImages, ["png-1", "png-2", "0", "0", "0"])
    }

    function test_graphString_data() {
        return [
            { tag: "pH shown as mV", electrode: "pH", displayUnits: "mV", cycles: 2,
              expected: "(0.000|1.00),(0.100|1.50)+++++(0.000|2.00),(0.100|2.50)=====mV" },
            { tag: "pH shown as pH", electrode: "pH", displayUnits: "pH", cycles: 3,
              expected: "(0.000|1.00),(0.100|1.50)+++++(0.000|2.00),(0.100|2.50)+++++(0.000|3.00),(0.100|3.50)=====pH" },
            { tag: "Redox shown as pH", electrode: "Redox", displayUnits: "pH", cycles: 1,
              expected: "(0.000|1.00),(0.100|1.50)=====mV" },
            { tag: "ISE-Titration", electrode: "ISE-Titration", displayUnits: "pH", cycles: 1,
              expected: "(0.000|1.00),(0.100|1.50)=====mV" },
            { tag: "no cycles", electrode: "pH", displayUnits: "pH", cycles: 0, expected: "=====pH" }
        ]
    }

    function test_graphString(data) {
        publish({})
        names.electrode.electrodeType = data.electrode
        names.titration.displayUnits = data.displayUnits
        dm.storedCycles = cycles(data.cycles)
        document.create_Report_Data(5)
        compare(names.reportModel.graphString, data.expected)
        verify(names.reportModel.reportString.endsWith("*****" + data.electrode))
    }

    function test_mkaRun() {
        publish({})
        names.electrode.electrodeType = "ISE-MKA"
        var mkaCycles = [reportHosts.record("MKATitrationCycleModel", { cycleno: 1 }),
                         reportHosts.record("MKATitrationCycleModel", { cycleno: 2 })]
        var additions = [reportHosts.record("MKAadditionModel", { additionNo: 1, cycleno: 1 })]
        dm.storedMkaCycles = mkaCycles
        dm.storedMkaAdditions = additions
        dm.storedCycles = cycles(2)
        document.additionText = "[1,1,0.5]++++++[2,1,0.5]"
        document.create_Report_Data(8)

        compare(dm.loads, [["getMKAtitrationCycleFromDB", 8], ["getMKAadditionFromDB", 8]])
        verify(document.titrationCyclesArray[1] === mkaCycles[1], "MKA cycles")
        verify(document.mkaAdditionArray[0] === additions[0], "MKA additions")
        var graph = names.reportModel.graphString
        compare(graph, "[1,1,0.5]++++++[2,1,0.5]*****ISE-MKA")
        compare(graph.split("*****").length, 2)
        compare(graph.indexOf("====="), -1)
        verify(names.reportModel.reportString.endsWith("*****ISE-MKA"))
        compare(names.reportModel.calls[0].cycleImages, ["0", "0", "0", "0", "0"])
        // The MKA cycle records go to the MKA cycle builder, under the
        // titration method section and above the MKA summary.
        compare(document.builderCalls, ["titration_MethodArray", "titrationMKA_ResultSummaryArray",
                                        "mka_CycleArray", "mka_CycleArray", "returnMKAadditionArray"])
        verify(document.builtCycles[0] === mkaCycles[0] && document.builtCycles[1] === mkaCycles[1], "MKA cycles in order")
    }

    // Up to five cycles fill the slots in order; later cycles have no slot.
    function test_cycleImages_data() {
        return [
            { tag: "none", cycles: 0, expected: ["0", "0", "0", "0", "0"] },
            { tag: "2", cycles: 2, expected: ["png-1", "png-2", "0", "0", "0"] },
            { tag: "5", cycles: 5, expected: ["png-1", "png-2", "png-3", "png-4", "png-5"] },
            { tag: "7", cycles: 7, expected: ["png-1", "png-2", "png-3", "png-4", "png-5"] }
        ]
    }

    function test_cycleImages(data) {
        publish({})
        dm.storedCycles = cycles(data.cycles)
        document.create_Report_Data(5)
        compare(names.reportModel.cycleImages, data.expected)
    }

    // With the program's report record the slots that hold the number 0 are
    // stored as NULL.
    function test_imagesStoredByTheRecordClass_data() {
        return [
            { tag: "2 cycles", electrode: "pH", logId: 901, cycles: 2, expected: ["png-1", "png-2", "NULL", "NULL", "NULL"] },
            { tag: "ISE-MKA", electrode: "ISE-MKA", logId: 902, cycles: 2, expected: ["NULL", "NULL", "NULL", "NULL", "NULL"] }
        ]
    }

    function test_imagesStoredByTheRecordClass(data) {
        publish({ reportModel: reportHosts.realReportModel(),
                  titrationLogModel: reportHosts.record("TitrationLogModel", { id: data.logId, AvgConc: "0.1|", rsd: "0.2|" }) })
        names.electrode.electrodeType = data.electrode
        dm.storedCycles = cycles(data.cycles)
        dm.storedMkaCycles = [reportHosts.record("MKATitrationCycleModel", { cycleno: 1 })]
        document.create_Report_Data(5)
        compare(reportHosts.storedImages(data.logId), data.expected)
    }

    // Another run kind loads its cycles and leaves the record alone.
    function test_otherDeviceMode() {
        publish({})
        dm.deviceMode = "Measurement"
        var stored = cycles(1)
        dm.storedCycles = stored
        document.create_Report_Data(6)
        compare(dm.loads, [["getTitrationCycleLogFromDb", 6]])
        verify(document.titrationCyclesArray[0] === stored[0])
        compare(names.reportModel.writtenFields, [])
        compare(names.reportModel.calls.length, 0)
        compare(document.builderCalls, [])
        compare(document.resolution, undefined)
    }

    // A name the host did not publish ends the call where it is read: what was
    // written stays written, and the record is not stored.
    function test_missingName_data() {
        return [
            { tag: "runtitration, read by the report string", missing: "runtitration", written: [] },
            { tag: "setup, read for the formats", missing: "setup",
              written: ["reportString", "graphString", "cycleImage5", "cycleImage4", "cycleImage3",
                        "cycleImage2", "cycleImage1", "cycleImage1"] }
        ]
    }

    function test_missingName(data) {
        var changes = {}
        changes[data.missing] = undefined
        publish(changes)
        dm.storedCycles = cycles(1)
        var error = ""
        try {
            document.create_Report_Data(5)
        } catch (e) {
            error = String(e)
        }
        compare(names.reportModel.writtenFields, data.written)
        compare(error, "ReferenceError: " + data.missing + " is not defined")
        compare(names.reportModel.calls.length, 0)
    }

    // A standardisation run keeps the standardisation of the titration before it.
    function test_standardisationAfterTitration() {
        publish({})
        dm.storedCycles = cycles(1)
        document.create_Report_Data(5)
        var titrationStandardisation = names.titrationLogModel.standardisationLogModel
        verify(document.standardizationObj === titrationStandardisation)
        dm.deviceMode = "Standardization"
        document.create_Report_Data(6)
        compare(document.isTitrationReport, false)
        verify(document.standardizationObj === titrationStandardisation, "kept")
        compare(document.avgConc, "0.1009|")
        var calls = names.reportModel.calls
        compare(calls.length, 2)
        compare([calls[0].logId, calls[0].reportType], [41, "Titration"])
        compare([calls[1].logId, calls[1].reportType], [17, "Standardization"])
    }

    // setResolution reads the electrode settings (decimals for pH shown as pH,
    // else 1); getCalMesResolution takes a record's resolution step.
    function test_resolution_data() {
        return [
            { tag: "pH 0.1", electrode: "pH", displayUnits: "pH", step: 0.1, resolution: 1, calMes: 1 },
            { tag: "pH 0.01", electrode: "pH", displayUnits: "pH", step: 0.01, resolution: 2, calMes: 2 },
            { tag: "pH 0.001", electrode: "pH", displayUnits: "pH", step: 0.001, resolution: 3, calMes: 3 },
            { tag: "pH 1", electrode: "pH", displayUnits: "pH", step: 1, resolution: 3, calMes: 3 },
            { tag: "pH shown as mV", electrode: "pH", displayUnits: "mV", step: 0.01, resolution: 1, calMes: 2 },
            { tag: "Redox", electrode: "Redox", displayUnits: "pH", step: 0.001, resolution: 1, calMes: 3 }
        ]
    }

    function test_resolution(data) {
        publish({})
        names.electrode.electrodeType = data.electrode
        names.electrode.resolution = data.step
        names.titration.displayUnits = data.displayUnits
        document.setResolution()
        compare(document.resolution, data.resolution)
        compare(document.getCalMesResolution(names.electrode.resolution), data.calMes)
    }
}
