// Report page layout: turns one finished titration, blank, MKA or
// standardisation run into the host's report record (`reportModel`): the report
// string (method, cycle and summary sections as JSON rows), the graph string
// (the cycles' curves, or the MKA additions), up to five cycle images and the
// date and time format indexes, then has the record store itself.
//
// The host publishes the run's objects under fixed names (`dm`, `electrode`,
// `titration`, `runtitration`, `reportModel`, `titrationLogModel`,
// `standardisationLogModel`, `setup`, ...) and calls an entry. Nothing is
// tested before it is read: a name the host did not publish ends the call with
// a script error, and as the record is stored in the last step only, a failed
// call stores nothing. Labels are fixed English texts; reports are not
// translated.
import QtQuick 2.7

Item {
    id: reportFormat

    // Titration, blank and MKA runs (true) or standardisation runs (false).
    property bool isTitrationReport: true
    // Relative standard deviations and average results, fields separated by "|".
    property var rSD
    property var avgConc
    // The calibration record of the run's log.
    property var calibrationModelObj
    // The standardisation log of the last titration run reported.
    property var standardizationObj
    // The run's cycle records in cycle order (MKA cycle records for ISE-MKA).
    property var titrationCyclesArray
    // Decimals of pH values: 1, 2 or 3.
    property var resolution
    // The addition records of the last ISE-MKA run.
    property var mkaAdditionArray

    // Entry for titration, blank-run, MKA and standardisation runs. `logId`
    // selects the cycles to load; the record is keyed by the log record's id.
    function create_Report_Data(logId) {
        if (electrode.electrodeType !== "ISE-MKA") {
            dm.getTitrationCycleLogFromDb(logId)
            titrationCyclesArray = dm.titrationcycles
        } else {
            dm.getMKAtitrationCycleFromDB(logId)
            dm.getMKAadditionFromDB(logId)
            titrationCyclesArray = dm.mkaTitrationCycle
            mkaAdditionArray = dm.mkaAdditionCycle
        }

        if (dm.deviceMode != "Titration" && dm.deviceMode != "Standardization")
            return

        setResolution()

        if (dm.deviceMode == "Titration") {
            isTitrationReport = true
            avgConc = titrationLogModel.AvgConc
            rSD = titrationLogModel.rsd
            calibrationModelObj = titrationLogModel.calibrationModel
            standardizationObj = titrationLogModel.standardisationLogModel
        } else {
            // A standardisation run keeps the standardisation of the last titration.
            isTitrationReport = false
            avgConc = standardisationLogModel.AvgConc
            rSD = standardisationLogModel.RSD
            calibrationModelObj = standardisationLogModel.calibrationModel
        }

        reportModel.reportString = returnReportString() + "*****" + electrode.electrodeType

        if (electrode.electrodeType !== "ISE-MKA")
            reportModel.graphString = returnGraphString()
        else
            reportModel.graphString = returnMKAadditionArray() + "*****" + electrode.electrodeType

        setCycleImages()

        reportModel.dateFormat = setup.dateFormat_Index
        reportModel.timeFormat = setup.timeFormat_Index

        // Stored last, so that a call that failed on the way stores nothing.
        if (dm.deviceMode == "Titration")
            reportModel.setReportValues(titrationLogModel.id, dm.deviceMode, runtitration.mcreatedAt)
        else
            reportModel.setReportValues(standardisationLogModel.id, dm.deviceMode, runtitration.mcreatedAt)
    }

    // The images of cycles 1 to 5 in slots 1 to 5; a slot without a cycle, and
    // every slot of an MKA report, holds 0 (no image). Cycles after the fifth
    // have no slot.
    function setCycleImages() {
        reportModel.cycleImage5 = 0
        reportModel.cycleImage4 = 0
        reportModel.cycleImage3 = 0
        reportModel.cycleImage2 = 0
        reportModel.cycleImage1 = 0

        if (electrode.electrodeType == "ISE-MKA")
            return

        for (var i = 0; i < titrationCyclesArray.length && i < 5; i++) {
            var image = titrationCyclesArray[i].cycleImage
            if (i === 0)
                reportModel.cycleImage1 = image
            else if (i === 1)
                reportModel.cycleImage2 = image
            else if (i === 2)
                reportModel.cycleImage3 = image
            else if (i === 3)
                reportModel.cycleImage4 = image
            else
                reportModel.cycleImage5 = image
        }
    }

    // Decimals of pH values: from the electrode's resolution step when pH is
    // shown as pH, else 1.
    function setResolution() {
        var decimals = 1
        if (electrode.electrodeType == "pH" && titration.displayUnits == "pH") {
            var step = electrode.resolution.toFixed(3)
            if (step == 0.1)
                decimals = 1
            else if (step == 0.01)
                decimals = 2
            else
                decimals = 3
        }
        resolution = decimals
    }

    // Decimals for a calibration or measurement value of resolution step `res`.
    function getCalMesResolution(res) {
        var step = res.toFixed(3)
        if (step == 0.1)
            return 1
        if (step == 0.01)
            return 2
        return 3
    }

    // Method section, "+++++", the cycle sections separated by "=====",
    // "+++++", summary section; each section as compact JSON of the rows that
    // apply to the run (value not "NILL"), each row cut to its six elements.
    function returnReportString() {
        function keptRows(section) {
            var kept = []
            for (var i = 0; i < section.length; i++) {
                var row = section[i]
                if (row[2] != "NILL")
                    kept.push([row[0], row[1], row[2], row[3], row[4], row[5]])
            }
            return kept
        }

        var methodSection
        var summarySection
        if (dm.deviceMode == "Titration") {
            if (runtitration.titrationType == "Direct Blank" || runtitration.titrationType == "Back Blank") {
                methodSection = blankRun_MethodArray()
                summarySection = blank_titration_ResultSummayArray()
            } else {
                methodSection = titration_MethodArray()
                summarySection = titration_ResultSummayArray()
            }
        } else {
            methodSection = standardization_MethodArray()
            summarySection = standardization_SummaryArray()
        }
        var methodRows = keptRows(methodSection)
        var summaryRows = keptRows(summarySection)

        var cycleText = ""
        for (var j = 0; j < titrationCyclesArray.length; j++) {
            if (j !== 0)
                cycleText += "====="
            var cycle = titrationCyclesArray[j]
            var cycleSection
            if (dm.deviceMode == "Titration") {
                if (runtitration.titrationType == "Direct Blank" || runtitration.titrationType == "Back Blank")
                    cycleSection = blank_titration_CycleArray(cycle)
                else
                    cycleSection = titration_CycleArray(cycle)
            } else {
                cycleSection = standardization_CycleArray(cycle)
            }
            cycleText += JSON.stringify(keptRows(cycleSection))
        }

        return JSON.stringify(methodRows) + "+++++" + cycleText + "+++++" + JSON.stringify(summaryRows)
    }

    // The cycles' curves separated by "+++++", then "=====" and the unit of
    // the readings: the display unit for a pH electrode, else mV.
    function returnGraphString() {
        var text = ""
        for (var j = 0; j < titrationCyclesArray.length; j++) {
            if (j !== 0)
                text += "+++++"
            text += titrationCyclesArray[j].graphPoints
        }
        if (electrode.electrodeType == "pH")
            text += "=====" + titration.displayUnits
        else
            text += "=====" + "mV"
        return text
    }
}
