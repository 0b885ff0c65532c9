// Stands in for the data service (`dm`) as the report page layout uses it: the
// run kind, the three cycle loaders, which record the log id they are given and
// put the prepared records in place, and the calibration of a calibration run.
import QtQml 2.2

QtObject {
    property string deviceMode: "Titration"
    property var titrationcycles: []
    property var mkaTitrationCycle: []
    property var mkaAdditionCycle: []
    property var calibrationModel
    property var calibrationcycles: []

    // What the loaders put in place.
    property var storedCycles: []
    property var storedMkaCycles: []
    property var storedMkaAdditions: []
    // The loads asked for: [loader name, log id], in call order.
    property var loads: []

    function getTitrationCycleLogFromDb(logId) {
        loads.push(["getTitrationCycleLogFromDb", logId])
        titrationcycles = storedCycles
    }

    function getMKAtitrationCycleFromDB(logId) {
        loads.push(["getMKAtitrationCycleFromDB", logId])
        mkaTitrationCycle = storedMkaCycles
    }

    function getMKAadditionFromDB(logId) {
        loads.push(["getMKAadditionFromDB", logId])
        mkaAdditionCycle = storedMkaAdditions
    }
}
