// The method report's header object and the date and time texts it is made of.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"

TestCase {
    id: testCase
    name: "ReportHeader"

    property var reportValues

    Component {
        id: documentComponent
        AllTitrationReportsValues {}
    }

    function initTestCase() {
        qmlWarnings.watch()
    }

    function init() {
        reportValues = createTemporaryObject(documentComponent, testCase)
        verify(reportValues)
    }

    function cleanup() {
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function header(electrodeType, sampleAmount, blankValue, createdAt, updatedAt) {
        var text = reportValues.createObjectForPdfLog(
            reportFixture.electrode(electrodeType), reportFixture.titrant(),
            reportFixture.titration(sampleAmount, blankValue),
            reportFixture.method("Chloride in brine", createdAt, updatedAt), "{\"instrumentName\":\"K450\"}", 1)
        return text
    }

    function test_members() {
        var text = header("pH", "Fixed Weight", 0.5, "2021-03-07T14:30:00", "2021-03-07T09:05:08")
        compare(JSON.stringify(JSON.parse(text)), text, "compact")
        var object = JSON.parse(text)
        compare(Object.keys(object), [
            "blankRequiredValue", "blankValue_unit", "currentDateText", "currentTimeText",
            "endPointValues_unit", "maxTotalTitrantVolume_unit", "mcreatedAtText", "mcreatedAtTimeText",
            "methodName", "mupdatedAt", "preDoseTitrantVolume_unit", "preStirDuration_unit",
            "reagentAmount_unit", "reagentConcentration_unit", "reagentMolecularWeight_unit",
            "reagentPurity_unit", "reagentVolume_unit", "reagentWeight_unit", "sampleAmountValue_unit",
            "sampleDensity_unit", "sampleMolecularWeight_unit", "totalSolutionVolume_unit"])
        var expected = {
            blankRequiredValue: "0.500", blankValue_unit: "mmol",
            endPointValues_unit: "pH", maxTotalTitrantVolume_unit: "mL",
            mcreatedAtText: "3/7/2021", mcreatedAtTimeText: "2:30:0 PM",
            methodName: "Chloride in brine", mupdatedAt: "3/7/2021 9:5",
            preDoseTitrantVolume_unit: "mL", preStirDuration_unit: "seconds",
            reagentAmount_unit: "mmol", reagentConcentration_unit: "M",
            reagentMolecularWeight_unit: "g/mol", reagentPurity_unit: "%",
            reagentVolume_unit: "mL", reagentWeight_unit: "grams",
            sampleAmountValue_unit: "grams", sampleDensity_unit: "g/cm^3",
            sampleMolecularWeight_unit: "g/mol", totalSolutionVolume_unit: "mL"
        }
        for (var name in expected)
            compare(object[name], expected[name], name)
        verify(/^([1-9]|1[0-2])\/([1-9]|[12][0-9]|3[01])\/[0-9]{4}$/.test(object.currentDateText), object.currentDateText)
        verify(/^([1-9]|1[0-2]):[0-5]?[0-9]:[0-5]?[0-9] [AP]M$/.test(object.currentTimeText), object.currentTimeText)
    }

    // Two calls differ at most in the time of the export, which shows seconds.
    function test_twoCallsAgree() {
        var first = JSON.parse(header("Redox", "Fixed Volume", 1.25, "2021-03-07T14:30:00", "2021-03-07T09:05:08"))
        var second = JSON.parse(header("Redox", "Fixed Volume", 1.25, "2021-03-07T14:30:00", "2021-03-07T09:05:08"))
        delete first.currentTimeText
        delete second.currentTimeText
        compare(JSON.stringify(second), JSON.stringify(first))
    }

    function test_sampleAmountUnit_data() {
        return [
            { tag: "Fixed Weight", sampleAmount: "Fixed Weight", unit: "grams" },
            { tag: "Variable Weight", sampleAmount: "Variable Weight", unit: "grams" },
            { tag: "empty", sampleAmount: "", unit: "mL" },
            { tag: "Fixed Volume", sampleAmount: "Fixed Volume", unit: "mL" },
            { tag: "Variable Volume", sampleAmount: "Variable Volume", unit: "mL" },
            { tag: "other case", sampleAmount: "fixed weight", unit: "mL" }
        ]
    }

    function test_sampleAmountUnit(data) {
        var object = JSON.parse(header("pH", data.sampleAmount, 0, "2021-03-07T09:05:08", "2021-03-07T09:05:08"))
        compare(object.sampleAmountValue_unit, data.unit)
    }

    function test_endPointUnit_data() {
        return [
            { tag: "pH", electrodeType: "pH", unit: "pH" },
            { tag: "Redox", electrodeType: "Redox", unit: "mV" },
            { tag: "ISE-Titration", electrodeType: "ISE-Titration", unit: "mV" },
            { tag: "ISE-MKA", electrodeType: "ISE-MKA", unit: "mV" },
            { tag: "empty", electrodeType: "", unit: "mV" },
            { tag: "other case", electrodeType: "PH", unit: "mV" }
        ]
    }

    function test_endPointUnit(data) {
        var object = JSON.parse(header(data.electrodeType, "Fixed Weight", 0, "2021-03-07T09:05:08", "2021-03-07T09:05:08"))
        compare(object.endPointValues_unit, data.unit)
    }

    // The titration record's blank value, always with three decimals.
    function test_blankValue_data() {
        return [
            { tag: "0.5", value: 0.5, text: "0.500" },
            { tag: "zero", value: 0, text: "0.000" },
            { tag: "single precision", value: 0.1, text: "0.100" },
            { tag: "rounded", value: 2.3456, text: "2.346" },
            { tag: "large", value: 1234.5, text: "1234.500" }
        ]
    }

    function test_blankValue(data) {
        var object = JSON.parse(header("pH", "Fixed Weight", data.value, "2021-03-07T09:05:08", "2021-03-07T09:05:08"))
        compare(object.blankRequiredValue, data.text)
        compare(object.blankValue_unit, "mmol")
    }

    // The method's times as the report shows them, read from the record.
    function test_methodTimes_data() {
        return [
            { tag: "morning", at: "2021-03-07T09:05:08", date: "3/7/2021", time: "9:5:8 AM", edited: "3/7/2021 9:5" },
            { tag: "afternoon", at: "2021-03-07T14:30:00", date: "3/7/2021", time: "2:30:0 PM", edited: "3/7/2021 14:30" },
            { tag: "last second", at: "2021-12-31T23:59:59", date: "12/31/2021", time: "11:59:59 PM", edited: "12/31/2021 23:59" },
            { tag: "noon", at: "2021-01-01T12:00:00", date: "1/1/2021", time: "12:0:0 PM", edited: "1/1/2021 12:0" },
            { tag: "midnight", at: "2021-01-01T00:00:00", date: "1/1/2021", time: "12:0:0 AM", edited: "1/1/2021 0:0" },
            { tag: "invalid", at: "", date: "NaN/NaN/NaN", time: "NaN:NaN:NaN AM", edited: "NaN/NaN/NaN NaN:NaN" }
        ]
    }

    function test_methodTimes(data) {
        var object = JSON.parse(header("pH", "Fixed Weight", 0, data.at, data.at))
        compare(object.mcreatedAtText, data.date)
        compare(object.mcreatedAtTimeText, data.time)
        compare(object.mupdatedAt, data.edited)
    }

    function test_timeTexts_data() {
        return [
            { tag: "09:05:08", date: new Date(2021, 2, 7, 9, 5, 8), twelve: "9:5:8 AM", twentyFour: "9:5" },
            { tag: "14:30:00", date: new Date(2021, 2, 7, 14, 30, 0), twelve: "2:30:0 PM", twentyFour: "14:30" },
            { tag: "23:59:59", date: new Date(2021, 2, 7, 23, 59, 59), twelve: "11:59:59 PM", twentyFour: "23:59" },
            { tag: "12:00:00", date: new Date(2021, 2, 7, 12, 0, 0), twelve: "12:0:0 PM", twentyFour: "12:0" },
            { tag: "00:00:00", date: new Date(2021, 2, 7, 0, 0, 0), twelve: "12:0:0 AM", twentyFour: "0:0" },
            { tag: "00:59:01", date: new Date(2021, 2, 7, 0, 59, 1), twelve: "12:59:1 AM", twentyFour: "0:59" },
            { tag: "11:59:59", date: new Date(2021, 2, 7, 11, 59, 59), twelve: "11:59:59 AM", twentyFour: "11:59" },
            { tag: "13:00:00", date: new Date(2021, 2, 7, 13, 0, 0), twelve: "1:0:0 PM", twentyFour: "13:0" },
            { tag: "invalid", date: new Date(NaN), twelve: "NaN:NaN:NaN AM", twentyFour: "NaN:NaN" }
        ]
    }

    function test_timeTexts(data) {
        compare(reportValues.getFormattedTime(data.date), data.twelve)
        compare(reportValues.get24HrFormattedTime2(data.date, 0), data.twentyFour)
        compare(reportValues.get24HrFormattedTime(data.date), data.twentyFour)
    }

    function test_dateTexts_data() {
        return [
            { tag: "7 March 2021", date: new Date(2021, 2, 7, 9, 5), text: "3/7/2021" },
            { tag: "31 December", date: new Date(2020, 11, 31, 23, 59), text: "12/31/2020" },
            { tag: "1 January", date: new Date(2022, 0, 1, 0, 0), text: "1/1/2022" },
            { tag: "invalid", date: new Date(NaN), text: "NaN/NaN/NaN" }
        ]
    }

    function test_dateTexts(data) {
        compare(reportValues.getFormattedDate(data.date), data.text)
    }
}
