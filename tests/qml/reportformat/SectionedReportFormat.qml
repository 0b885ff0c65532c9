// The report page layout document with fixed rows in place of its section
// builders and of the MKA addition text, recording which builders were called
// and with which cycle records.
import QtQuick 2.7
import "qrc:/ReportPages"

ReportFormat {
    // Rows of the method and summary sections, and one row list per cycle
    // position (a position without a list gives no rows).
    property var methodRows: []
    property var summaryRows: []
    property var cycleRows: []
    property string additionText: ""
    // Builder names in call order, and the records given to the cycle builders.
    property var builderCalls: []
    property var builtCycles: []

    function methodSection(name) {
        builderCalls.push(name)
        return methodRows
    }

    function summarySection(name) {
        builderCalls.push(name)
        return summaryRows
    }

    function cycleSection(name, cycleModel) {
        builderCalls.push(name)
        builtCycles.push(cycleModel)
        var rows = cycleRows[builtCycles.length - 1]
        return rows === undefined ? [] : rows
    }

    function titration_MethodArray() { return methodSection("titration_MethodArray") }
    function titration_ResultSummayArray() { return summarySection("titration_ResultSummayArray") }
    function titration_CycleArray(cycleModel) { return cycleSection("titration_CycleArray", cycleModel) }
    function blankRun_MethodArray() { return methodSection("blankRun_MethodArray") }
    function blank_titration_ResultSummayArray() { return summarySection("blank_titration_ResultSummayArray") }
    function blank_titration_CycleArray(cycleModel) { return cycleSection("blank_titration_CycleArray", cycleModel) }
    function standardization_MethodArray() { return methodSection("standardization_MethodArray") }
    function standardization_SummaryArray() { return summarySection("standardization_SummaryArray") }
    function standardization_CycleArray(cycleModel) { return cycleSection("standardization_CycleArray", cycleModel) }
    function titrationMKA_ResultSummaryArray() { return summarySection("titrationMKA_ResultSummaryArray") }
    function mka_CycleArray(cycleModel) { return cycleSection("mka_CycleArray", cycleModel) }

    function returnMKAadditionArray() {
        builderCalls.push("returnMKAadditionArray")
        return additionText
    }
}
