// Report page layout: turns one finished titration, blank, MKA or
// standardisation run into the host's report record (`reportModel`): the report
// string (method, cycle and summary sections as JSON rows), the graph string
// (the cycles' curves, or the MKA additions), up to five cycle images and the
// date and time format indexes, then has the record store itself. The value
// lookups (globalConditions, summaryCondtionCheck, cycleConditionCheck,
// calMeasureValues) give each row its value, or "NILL" when the row does not
// apply to the run.
//
// The host publishes the run's objects under fixed names (`dm`, `electrode`,
// `titration`, `runtitration`, `reportModel`, `titrationLogModel`,
// `standardisationLogModel`, `setup`, ...) and calls an entry. Nothing is
// tested before it is read: a name the host did not publish ends the call with
// a script error, and as the record is stored in the last step only, a failed
// call stores nothing. Labels are fixed English texts; reports are not
// translated.
import QtQuick 2.7
import "ReportFields.js" as Fields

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

        // An ISE-MKA titration has MKA cycle records, laid out by the MKA
        // cycle and summary builders under the titration method section.
        function isMka() {
            return dm.deviceMode == "Titration" && electrode.electrodeType == "ISE-MKA"
        }

        var methodSection
        var summarySection
        if (isMka()) {
            methodSection = titration_MethodArray()
            summarySection = titrationMKA_ResultSummaryArray()
        } else if (dm.deviceMode == "Titration") {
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
            if (isMka()) {
                cycleSection = mka_CycleArray(cycle)
            } else if (dm.deviceMode == "Titration") {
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

    // Method section of a titration run: 46 rows, "NILL" where a row does not
    // apply. The date rows of the titrant's standardisation, the titrant input
    // and the blank input are "NILL" when their record does not apply, so they
    // leave the report with it.
    function titration_MethodArray() {
        var standardTitrant = standardizationObj.titrantSetupModel
        function formatted(heading, format) {
            return Fields.formattedUnlessNill(globalConditions(heading), format)
        }
        function dateTime(value) { return displayValues.formattedDateTime(value) }
        function date(value) { return displayValues.formatDate(value) }
        function time(value) { return displayValues.formatTime(value) }

        var methodArray = [
            ["Instrument Name", "Titrator Name", setup.instrumentName, "", 1, 0],
            ["Date & Time", "", displayValues.formattedDateTime(runtitration.mcreatedAt), "", 2, 1],
            ["", "Date", displayValues.formatDate(runtitration.mcreatedAt), "", 3, 2],
            ["", "Time", displayValues.formatTime(runtitration.mcreatedAt), "", 4, 3],
            ["Method Name", "Method Name", method.methodName, "", 5, 4],
            ["Sample ID", "Sample ID", globalConditions("Sample ID"), "", 6, 5],
            ["Titrant Name", "Titrant Name", globalConditions("Titrant Name"), "", 7, 6],
            ["Calibration Log Number", "Calibration Log #", globalConditions("Calibration Log Number"), "", 8, 0],
            ["Calibration Date & Time", "", globalConditions("Calibration Date & Time"), "", 9, 0],
            ["", "Calibrate Date", globalConditions("Calibrate Date"), "", 10, 0],
            ["", "Calibrate Time", globalConditions("Calibrate Time"), "", 11, 0],
            ["Average Slope Value", "Avg. Slope Value", globalConditions("Average Slope Value"), "", 12, 0],
            ["Average Offset Value", "Avg. Offset Value", globalConditions("Average Offset Value"), "", 13, 0],
            ["Titrant Nominal Concentration", "Titrant N Conc.", globalConditions("Titrant Nominal Concentration"),
             standardTitrant.nominalConc_Unit, 14, 0],
            ["Titrant Actual Concentration", "Titrant A Conc.", globalConditions("Titrant Actual Concentration"),
             standardTitrant.resultUnits, 15, 0],
            ["Titrant Standardization Date & Time", "", formatted("Titrant Standardization Date & Time", dateTime), "", 16, 0],
            ["", "StandardizeDate", formatted("Titrant Standardization Date & Time", date), "", 17, 0],
            ["", "StandardizeTime", formatted("Titrant Standardization Date & Time", time), "", 18, 0],
            ["Titer Ratio", "Titer Ratio", globalConditions("Titer Ratio"), "", 19, 0],
            ["Titrant Concentration", "Titrant Conc.", globalConditions("Titrant Concentration"),
             globalConditions("Titrant Concentration Unit"), 20, 0],
            ["Titrant Input Date & Time", "", formatted("Titrant Input Date & Time", dateTime), "", 21, 0],
            ["", "Titrant Date", formatted("Titrant Input Date & Time", date), "", 22, 0],
            ["", "Titrant Time", formatted("Titrant Input Date & Time", time), "", 23, 0],
            ["Titration Technique", "Titr Technique", globalConditions("Titration Technique"), "", 24, 0],
            ["Titration Type", "Titration Type", globalConditions("Titration Type"), "", 25, 0],
            ["Blank Required", "Blank Required", globalConditions("Blank Required"), "", 26, 0],
            ["Blank Input Date & Time", "", formatted("Blank Input Date & Time", dateTime), "", 27, 0],
            ["", "Blank Date", formatted("Blank Input Date & Time", date), "", 28, 0],
            ["", "Blank Time", formatted("Blank Input Date & Time", time), "", 29, 0],
            ["Reagent Reaction Ratio", "Rgnt Rxn Ratio", globalConditions("Reagent Reaction Ratio"), "", 30, 0],
            ["Titrant Reaction Ratio", "Ttrnt Rxn Ratio", globalConditions("Titrant Reaction Ratio"), "", 31, 0],
            ["Reagent Amount", "Reagent Amount", globalConditions("Reagent Amount"), "", 32, 0],
            ["Reagent Concentration", "Reagent Conc.", globalConditions("Reagent Concentration"), "M", 33, 0],
            ["Reagent Volume", "Reagent Volume", globalConditions("Reagent Volume"), "mL", 34, 0],
            ["Reagent Molecular Weight", "Reagent MW", globalConditions("Reagent Molecular Weight"), "g/mol", 35, 0],
            ["Reagnet Purity", "Reagent Purity", globalConditions("Reagent Purity"), "%", 36, 0],
            ["Reaction Ratio", "Reaction Ratio", globalConditions("Reaction Ratio"), "", 37, 0],
            ["Sample Molecular Weight", "Sample MW", globalConditions("Sample Molecular Weight"), "g/mol", 38, 0],
            ["Sample Amount", "Sample Amount", globalConditions("Sample Amount"), globalConditions("Sample Amount Unit"), 39, 7],
            ["Sample Density", "Sample Density", globalConditions("Sample Density"), "g/cm^3", 40, 0],
            ["Titrant Pre-dose Volume (Titration)", "Titrant Predose", globalConditions("Titrant Pre-dose Volume (Titration)"),
             "mL", 41, 0],
            ["Total Solution Volume", "Total Sol.Vol", globalConditions("Total Solution Volume"), "mL", 42, 8],
            ["Titrant Max Volume", "Titrant Max Vol", titration.maxTotalTitrantVolume.toFixed(3), "mL", 43, 0],
            ["Titration Process Control (Titration)", "Titrate Control", globalConditions("Titration Process Control"), "", 44, 9],
            ["Process Control", "Process Control", globalConditions("User-Defined Process Control"), "", 45, 10],
            ["MKA Process Control", "Process Control", globalConditions("MKA Process Control"), "", 46, 11]
        ]
        return methodArray
    }

    // Summary of a titration run: averages and RSDs of up to three end points
    // (the lookups decide which apply), temperature and duration.
    function titration_ResultSummayArray() {
        var n = titration.noOfEndPoints
        return [
            ["Average Sample Concentration (1)", "Average Conc. 1", summaryCondtionCheck("Average Sample Concentration (1)", n),
             titration.resultUnits, 1, 1],
            ["Average Sample Concentration (2)", "Average Conc. 2", summaryCondtionCheck("Average Sample Concentration (2)", n),
             titration.resultUnits, 2, 2],
            ["Average Sample Concentration (3)", "Average Conc. 3", summaryCondtionCheck("Average Sample Concentration (3)", n),
             titration.resultUnits, 3, 3],
            ["RSD (1)", "RSD (1)", summaryCondtionCheck("RSD (1)", n), "", 4, 4],
            ["RSD (2)", "RSD (2)", summaryCondtionCheck("RSD (2)", n), "", 5, 5],
            ["RSD (3)", "RSD (3)", summaryCondtionCheck("RSD (3)", n), "", 6, 6],
            ["Temperature", "Temperature", summaryCondtionCheck("Temperature", n), globalConditions("Temperature Unit"), 7, 0],
            ["Titration Duration (Minutes)", "Duration (Min)", summaryCondtionCheck("Titration Duration (Minutes)", n), "", 8, 0]
        ]
    }

    // Summary of an ISE-MKA run: one end point.
    function titrationMKA_ResultSummaryArray() {
        return [
            ["Average Sample Concentration", "Average Conc.", summaryCondtionCheck("Average Sample Concentration (1)", 1),
             titration.resultUnits, 1, 1],
            ["RSD", "RSD", summaryCondtionCheck("RSD (1)", 1), "", 2, 2],
            ["Temperature", "Temperature", summaryCondtionCheck("Temperature", 1), globalConditions("Temperature Unit"), 3, 0],
            ["Titration Duration (Minutes)", "Duration (Min)", summaryCondtionCheck("Titration Duration (Minutes)", 1), "", 4, 0]
        ]
    }

    // Rows of one titration cycle: 15, end points 2 and 3 always built.
    function titration_CycleArray(cycleModel) {
        var n = titration.noOfEndPoints
        return [
            ["Cycle Number", "Cycle Number", cycleModel.cycleNo, "", 1, 1],
            ["Excluded", "Excluded", cycleConditionCheck(cycleModel, "Excluded", n), "", 2, 2],
            ["Reagent Amount", "Reagent Amount", cycleConditionCheck(cycleModel, "Reagent Amount", n), "gram", 3, 3],
            ["Sample Amount", "Sample Amount", cycleConditionCheck(cycleModel, "Sample Amount", n),
             cycleConditionCheck(cycleModel, "Sample Amount Unit", n), 4, 4],
            ["Sample Concentration (1)", "Sample Conc. 1", displayValues.sigFigsDec(cycleModel.calCon, 4, 5),
             titration.resultUnits, 5, 5],
            ["Sample Concentration (2)", "Sample Conc. 2", cycleConditionCheck(cycleModel, "Sample Concentration (2)", n),
             titration.resultUnits, 6, 6],
            ["Sample Concentration (3)", "Sample Conc. 3", cycleConditionCheck(cycleModel, "Sample Concentration (3)", n),
             titration.resultUnits, 7, 7],
            ["End Point Volume (1)", "EP Volume 1", cycleModel.veqp.toFixed(3), "mL", 8, 8],
            ["End Point Volume (2)", "EP Volume 2", cycleConditionCheck(cycleModel, "End Point Volume (2)", n), "mL", 9, 9],
            ["End Point Volume (3)", "EP Volume 3", cycleConditionCheck(cycleModel, "End Point Volume (3)", n), "mL", 10, 10],
            ["End Point Value (1)", "EP Value 1", cycleConditionCheck(cycleModel, "Titration End Point Value (1)", n),
             titration.displayUnits, 11, 11],
            ["End Point Value (2)", "EP Value 2", cycleConditionCheck(cycleModel, "Titration End Point Value (2)", n),
             titration.displayUnits, 12, 12],
            ["End Point Value (3)", "EP Value 3", cycleConditionCheck(cycleModel, "Titration End Point Value (3)", n),
             titration.displayUnits, 13, 13],
            ["Temperature", "Temperature", displayValues.getConvertedTemp(cycleModel.temperature).toFixed(1),
             globalConditions("Temperature Unit"), 14, 0],
            ["Titration Duration (Minutes)", "Duration (Min)", cycleConditionCheck(cycleModel, "Duration (Minutes)", n), "", 15, 0]
        ]
    }

    // Rows of one ISE-MKA cycle: 9.
    function mka_CycleArray(cycleModel) {
        return [
            ["Cycle Number", "Cycle Number", cycleModel.cycleno, "", 1, 1],
            ["Excluded", "Excluded", cycleConditionCheck(cycleModel, "Excluded", 1), "", 2, 2],
            ["Sample Amount", "Sample Amount", cycleConditionCheck(cycleModel, "Sample Amount", 1),
             cycleConditionCheck(cycleModel, "Sample Amount Unit", 1), 3, 3],
            ["Sample Concentration", "Sample Conc.", displayValues.sigFigsDec(cycleModel.avgCalconc, 4, 5),
             titration.resultUnits, 4, 4],
            ["Precision Level", "Precision", cycleModel.avgPrecision.toFixed(1), "%", 5, 5],
            ["Spike Recovery", "Spike Recovery", cycleModel.spikeRecovery.toFixed(1), "%", 6, 6],
            ["Electrode Slope", "Fit Slope", cycleModel.slope.toFixed(1), "mV/dec", 7, 7],
            ["Temperature", "Temperature", displayValues.getConvertedTemp(cycleModel.temperature).toFixed(1),
             globalConditions("Temperature Unit"), 8, 0],
            ["Titration Duration (Minutes)", "Duration (Min)", cycleConditionCheck(cycleModel, "Duration (Minutes)", 1), "", 9, 0]
        ]
    }

    // The additions of an ISE-MKA run, eight "|" fields and a "," each; a
    // record of another cycle than the one before opens with "++++++". A zero
    // concentration and a precision of 999 (none) are empty fields.
    function returnMKAadditionArray() {
        var text = ""
        var cycle = 1
        for (var i = 0; i < mkaAdditionArray.length; i++) {
            var addition = mkaAdditionArray[i]
            var concentration = displayValues.sigFigsDec(addition.calConc, 4, 5)
            if (parseFloat(concentration) === 0)
                concentration = ""
            var precision = addition.precision.toFixed(1)
            if (parseFloat(precision) === 999)
                precision = ""
            var entry = addition.additionNo + "|" + addition.volume.toFixed(3) + "|" + addition.mVvalue.toFixed(1)
                    + "|" + addition.drift.toFixed(1) + "|" + addition.slope.toFixed(1) + "|" + addition.e0.toFixed(1)
                    + "|" + concentration + "|" + precision + ","
            if (addition.cycleno !== cycle) {
                // The counter follows the record, so the additions of one cycle
                // stay together whatever cycle numbers were skipped.
                text += "++++++"
                cycle = addition.cycleno
            }
            text += entry
        }
        return text
    }

    // Method section of a standardisation run: 27 rows.
    function standardization_MethodArray() {
        return [
            ["Instrument Name", "Titrator Name", setup.instrumentName, "", 1, 0],
            ["Date & Time", "", displayValues.formattedDateTime(runtitration.mcreatedAt), "", 2, 1],
            ["", "Date", displayValues.formatDate(runtitration.mcreatedAt), "", 3, 2],
            ["", "Time", displayValues.formatTime(runtitration.mcreatedAt), "", 4, 3],
            ["Method Name", "Method Name", method.methodName, "", 5, 4],
            ["Titrant Name", "Titrant Name", globalConditions("Titrant Name"), "", 6, 5],
            ["Titrant ID", "Titrant ID", titrant.titrantID, "", 7, 6],
            ["Calibration Log Number", "Calibration Log #", globalConditions("Calibration Log Number"), "", 8, 7],
            ["Calibration Date & Time", "", globalConditions("Calibration Date & Time"), "", 9, 8],
            ["", "Calibrate Date", globalConditions("Calibrate Date"), "", 10, 9],
            ["", "Calibrate Time", globalConditions("Calibrate Time"), "", 11, 10],
            ["Average Slope Value", "Avg. Slope Value", globalConditions("Average Slope Value"), "", 12, 11],
            ["Average Offset Value", "Avg. Offset Value", globalConditions("Average Offset Value"), "", 13, 12],
            ["Titrant Nominal Concentration", "Titrant N Conc.", globalConditions("Titrant Nominal Concentration"),
             titrant.nominalConc_Unit, 14, 13],
            ["Standardization Technique", "StdzTechnique", titrant.standTechnique, "", 15, 0],
            ["Standardization Number of Endpoints", "Stdz Endpoints", titrant.noOfEndPoints, "", 16, 0],
            ["Standardization Result Units", "Stdz ResultUnit", titrant.resultUnits, "", 17, 0],
            ["Standardization Reaction Ratio", "Stdz Rxn Ratio", titrant.standReactionRatio.toFixed(3), "", 18, 0],
            ["Standard Name", "Standard Name", globalConditions("Standard Name"), "", 19, 0],
            ["Standard Amount", "Standard Amount", globalConditions("Standard Amount"),
             globalConditions("Standard Amount Unit"), 20, 14],
            ["Standard Concentration", "Standard Conc.", globalConditions("Standard Concentration"),
             titrant.standConcentration_Unit, 21, 15],
            ["Standard Molecular Weight", "Standard MW", globalConditions("Standard Molecular Weight"),
             titrant.standMolecularWeight_Unit, 22, 0],
            ["Standard Purity", "Standard Purity", globalConditions("Standard Purity"), titrant.standardPurity_Unit, 23, 0],
            ["Titrant Molecular Weight", "Titrant MW", globalConditions("Titrant Molecular Weight"),
             titrant.titrantMolecularWeight_Unit, 24, 0],
            ["Titrant Pre-dose Volume(Standardization)", "Titrant Predose", globalConditions("Titrant Pre-dose Volume"),
             titrant.preDoseTitrantVolume_Unit, 25, 0],
            ["Titrant Max Total Volume(Standardization)", "Titrant Max Volume", globalConditions("Titrant Max Total Volume"),
             titrant.maxTotalVolume_Unit, 26, 0],
            ["Standardization Process Control", "Stdz Control", globalConditions("Standardization Process Control"), "", 27, 0]
        ]
    }

    // Rows of one standardisation cycle: 8.
    function standardization_CycleArray(cycleModel) {
        var n = titrant.noOfEndPoints
        return [
            ["Cycle Number", "Cycle Number", cycleModel.cycleNo, "", 1, 1],
            ["Excluded", "Excluded", cycleConditionCheck(cycleModel, "Excluded", n), "", 2, 2],
            ["Sample Amount", "Sample Amount", cycleConditionCheck(cycleModel, "Standard Amount", n),
             cycleConditionCheck(cycleModel, "Standard Amount Unit", n), 3, 3],
            ["Actual Titrant Concentration", "Titrant Conc.", displayValues.sigFigsDec(cycleModel.calCon, 4, 5),
             titrant.resultUnits, 4, 4],
            ["End Point Volume", "EP Volume", cycleModel.veqp.toFixed(3), "mL", 5, 5],
            ["End Point Value", "EP Value", cycleConditionCheck(cycleModel, "Standardization End Point Value", n),
             titrant.endPoint_Unit, 6, 6],
            ["Temperature", "Temperature", displayValues.getConvertedTemp(cycleModel.temperature).toFixed(1),
             globalConditions("Temperature Unit"), 7, 0],
            ["Standardization Duration (Minutes)", "Duration (Min)", cycleConditionCheck(cycleModel, "Duration (Minutes)", n),
             "", 8, 0]
        ]
    }

    // Summary of a standardisation run: 5 rows. The average and RSD are the
    // first fields of the log's result texts (empty when a text is absent).
    function standardization_SummaryArray() {
        var n = titrant.noOfEndPoints
        return [
            ["Average Titrant Concentration", "Average Titrant Conc.", Fields.resultField(avgConc, 0), titrant.resultUnits, 1, 1],
            ["RSD", "RSD", Fields.resultField(rSD, 0), "", 2, 2],
            ["Average Temperature", "Temperature", summaryCondtionCheck("Temperature", n),
             globalConditions("Temperature Unit"), 3, 0],
            ["Standardization Duration (Minutes)", "Duration (Min)", summaryCondtionCheck("Titration Duration (Minutes)", n),
             "", 4, 0],
            ["Titer Ratio", "Titer Ratio", summaryCondtionCheck("Titer Ratio"), "", 5, 0]
        ]
    }

    // Method section of a blank run: 28 rows, numbered as in the titration
    // method section (no row 26, "Blank Required"). Date rows of a record the
    // run does not have are "NILL".
    function blankRun_MethodArray() {
        var standardTitrant = standardizationObj.titrantSetupModel
        function formatted(heading, format) {
            return Fields.formattedUnlessNill(globalConditions(heading), format)
        }
        function dateTime(value) { return displayValues.formattedDateTime(value) }
        function date(value) { return displayValues.formatDate(value) }
        function time(value) { return displayValues.formatTime(value) }

        return [
            ["Instrument Name", "Titrator Name", setup.instrumentName, "", 1, 0],
            ["Date & Time", "", displayValues.formattedDateTime(runtitration.mcreatedAt), "", 2, 1],
            ["", "Date", displayValues.formatDate(runtitration.mcreatedAt), "", 3, 2],
            ["", "Time", displayValues.formatTime(runtitration.mcreatedAt), "", 4, 3],
            ["Method Name", "Method Name", method.methodName, "", 5, 4],
            ["Sample ID", "Sample ID", globalConditions("Sample ID"), "", 6, 5],
            ["Titrant Name", "Titrant Name", globalConditions("Titrant Name"), "", 7, 6],
            ["Calibration Log Number", "Calibration Log #", globalConditions("Calibration Log Number"), "", 8, 0],
            ["Calibration Date & Time", "", globalConditions("Calibration Date & Time"), "", 9, 0],
            ["", "Calibrate Date", globalConditions("Calibrate Date"), "", 10, 0],
            ["", "Calibrate Time", globalConditions("Calibrate Time"), "", 11, 0],
            ["Average Slope Value", "Avg. Slope Value", globalConditions("Average Slope Value"), "", 12, 0],
            ["Average Offset Value", "Avg. Offset Value", globalConditions("Average Offset Value"), "", 13, 0],
            ["Titrant Nominal Concentration", "Titrant N Conc.", globalConditions("Titrant Nominal Concentration"),
             standardTitrant.nominalConc_Unit, 14, 0],
            ["Titrant Actual Concentration", "Titrant A Conc.", globalConditions("Titrant Actual Concentration"),
             standardTitrant.resultUnits, 15, 0],
            ["Titrant Standardization Date & Time", "", formatted("Titrant Standardization Date & Time", dateTime), "", 16, 0],
            ["", "StandardizeDate", formatted("Titrant Standardization Date & Time", date), "", 17, 0],
            ["", "StandardizeTime", formatted("Titrant Standardization Date & Time", time), "", 18, 0],
            ["Titer Ratio", "Titer Ratio", globalConditions("Titer Ratio"), "", 19, 0],
            ["Titrant Concentration", "Titrant Conc.", globalConditions("Titrant Concentration"),
             globalConditions("Titrant Concentration Unit"), 20, 0],
            ["Titrant Input Date & Time", "", formatted("Titrant Input Date & Time", dateTime), "", 21, 0],
            ["", "Titrant Date", formatted("Titrant Input Date & Time", date), "", 22, 0],
            ["", "Titrant Time", formatted("Titrant Input Date & Time", time), "", 23, 0],
            ["Titration Technique", "Titration Technique", titration.titrationTechnique, "", 24, 0],
            ["Titration Type", "Titration Type", titration.titrationType, "", 25, 0],
            ["Blank Input Date & Time", "", formatted("Blank Input Date & Time", dateTime), "", 27, 0],
            ["", "Blank Date", formatted("Blank Input Date & Time", date), "", 28, 0],
            ["", "Blank Time", formatted("Blank Input Date & Time", time), "", 29, 0]
        ]
    }

    // Rows of one blank cycle: 8, first end point only.
    function blank_titration_CycleArray(cycleModel) {
        var n = titration.noOfEndPoints
        return [
            ["Cycle Number", "Cycle Number", cycleModel.cycleNo, "", 1, 1],
            ["Excluded", "Excluded", cycleConditionCheck(cycleModel, "Excluded", n), "", 2, 2],
            ["Blank Value", "Blank Value", cycleConditionCheck(cycleModel, "Blank Value", n), "mmol", 3, 3],
            ["Back Blank Value (Reagent Value)", "Reagent Value",
             cycleConditionCheck(cycleModel, "Back Blank Value (Reagent Value)", n), "mmol", 4, 4],
            ["End Point Volume", "EP Volume", cycleModel.veqp.toFixed(3), "mL", 5, 5],
            ["End Point Value", "EP Value", cycleConditionCheck(cycleModel, "Titration End Point Value (1)", n),
             titration.displayUnits, 6, 6],
            ["Temperature", "Temperature", displayValues.getConvertedTemp(cycleModel.temperature).toFixed(1),
             globalConditions("Temperature Unit"), 7, 0],
            ["Titration Duration (Minutes)", "Duration (Min)", cycleConditionCheck(cycleModel, "Duration (Minutes)", n), "", 8, 0]
        ]
    }

    // Summary of a blank run: the average blank (direct) or reagent (back)
    // value, RSD, temperature and duration.
    function blank_titration_ResultSummayArray() {
        var n = titration.noOfEndPoints
        return [
            ["Average Blank Value", "Average Blank", summaryCondtionCheck("Average Blank", n), "mmol", 1, 1],
            ["Average Blank Value", "Average Reagent", summaryCondtionCheck("Average Reagent", n), "mmol", 2, 2],
            ["RSD", "RSD", summaryCondtionCheck("RSD (1)", n), "", 3, 3],
            ["Temperature", "Temperature", summaryCondtionCheck("Temperature", n), globalConditions("Temperature Unit"), 4, 0],
            ["Titration Duration (Minutes)", "Duration (Min)", summaryCondtionCheck("Titration Duration (Minutes)", n), "", 5, 0]
        ]
    }

    // Entry for calibration and measurement runs: the report string is the
    // JSON list of placed rows. "Measurement" gives a measurement report, any
    // other text a calibration report, filed as "Calibration" so that the
    // calibration exports find it. The record keeps no graph string or format
    // indexes of an earlier report.
    function create_Cal_Measure_Report(reportFor) {
        reportModel.cycleImage5 = 0
        reportModel.cycleImage4 = 0
        reportModel.cycleImage3 = 0
        reportModel.cycleImage2 = 0
        reportModel.cycleImage1 = 0

        if (reportFor == "Measurement") {
            reportModel.reportString = JSON.stringify(measurementArray())
            reportModel.graphString = ""
            reportModel.dateFormat = setup.dateFormat_Index
            reportModel.timeFormat = setup.timeFormat_Index
            reportModel.setReportValues(measurementLogModel.id, "Measurement", measurementLogModel.createdAt)
        } else {
            console.log(reportFor, calibrationCycleModel.length)
            if (dm.calibrationModel.electrodeType === "ATC")
                reportModel.reportString = JSON.stringify(atcCalArray())
            else
                reportModel.reportString = JSON.stringify(calibrationArray())
            reportModel.graphString = ""
            reportModel.dateFormat = setup.dateFormat_Index
            reportModel.timeFormat = setup.timeFormat_Index
            reportModel.setReportValues(dm.calibrationModel.id, "Calibration", dm.calibrationModel.mcreatedAt)
        }
    }

    // Placed rows of a direct measurement.
    function measurementArray() {
        var rows = [
            Fields.placedRow("SW Rev", 160, reportController.returnBuildNumber(), 1),
            Fields.placedRow("Sample ID", 210, calMeasureValues("Sample ID"), 0),
            Fields.placedRow("Date/Time", 235, displayValues.formattedDateTime(measurementLogModel.createdAt), 1),
            Fields.placedRow("Electrode Type", 260, measurement.readMode, 0)
        ]
        var y = 285
        if (measurement.readMode == "ISE") {
            rows.push(Fields.placedRow("ISE Type", y, dm.calibrationModel.iseType, 0))
            y += 25
        }
        rows.push(Fields.placedRow("Electrode Name", y, measurement.sensorName, 0))
        y += 25
        rows.push(Fields.placedRow(calMeasureValues("Measure_readModeLabel"), y,
                                   calMeasureValues("Measure_readModeValue") + " " + calMeasureValues("Measure_readModeUnits"), 0))
        y += 25
        rows.push(Fields.placedRow("mV value", y, measurement.mV.toFixed(1) + " mV", 0))
        y += 25
        rows.push(Fields.placedRow("Temperature", y, displayValues.getConvertedTemp(measurement.temp).toFixed(1) + " "
                                   + globalConditions("Temperature Unit") + " " + calMeasureValues("Measure_TempMode"), 0))
        y += 50
        rows.push(Fields.placedRow("Cal Log #", y, calMeasureValues("Measure_Cal Log #"), 0))
        y += 25
        rows.push(Fields.placedRow(calMeasureValues("Measure_avgSlopeLabel"), y,
                                   calMeasureValues("Measure_AverageSlope") + " " + calMeasureValues("Measure_slopeUnitsLabel"), 0))
        y += 25
        rows.push(Fields.placedRow("Calibrated", y, calMeasureValues("Measure_Calibrated"), 0))
        y += 50
        rows.push(Fields.placedRow("Operator", y, "_______________", 0))
        y += 25
        rows.push(Fields.placedRow("Signature", y, "_______________", 0))
        return rows
    }

    // Placed rows of a calibration (every electrode type but ATC): the
    // electrode, one block per point, the slope pairs of neighbouring points
    // (not for Redox), the average and the calibration log number.
    function calibrationArray() {
        var cal = dm.calibrationModel
        var cycles = dm.calibrationcycles
        var rows = [
            Fields.placedRow("SW Rev", 160, reportController.returnBuildNumber(), 1),
            Fields.placedRow("Electrode Type", 210, cal.electrodeType, 0)
        ]
        var y = 235
        if (cal.electrodeType == "ISE") {
            rows.push(Fields.placedRow("ISE Type", 235, cal.iseType, 0))
            y = 260
        }
        rows.push(Fields.placedRow("Electrode Name", y, cal.electrodeName, 0))
        y += 25
        rows.push(Fields.placedRow("Calibration Time", y, displayValues.formattedDateTime(cal.mcreatedAt), 1))

        for (var i = 0; i < Number(cycles.length); i++) {
            var point = cycles[i]
            y += 50
            rows.push(Fields.placedRow("Point", y, point.cycleNo, 0))
            y += 25
            if (cal.electrodeType == "pH") {
                rows.push(Fields.placedRow("pH value", y, point.calValue.toFixed(getCalMesResolution(cal.resolution))
                                           + " " + cal.directMeasureUnit, 0))
            } else if (cal.electrodeType == "Redox") {
                rows.push(Fields.placedRow("Redox value", y, point.calValue.toFixed(1) + " " + cal.directMeasureUnit, 0))
            } else {
                var unit = cal.directMeasureUnit == "None" ? "" : cal.directMeasureUnit
                rows.push(Fields.placedRow("Concentration", y,
                                           displayValues.sigFigsDec(point.calValue, cal.significantDigits, 4) + " " + unit, 0))
            }
            y += 25
            rows.push(Fields.placedRow("mV", y, point.voltage.toFixed(1) + " mV", 0))
            y += 25
            rows.push(Fields.placedRow("Temperature", y, displayValues.getConvertedTemp(point.temperature).toFixed(1) + " "
                                       + globalConditions("Temperature Unit") + " " + "(" + point.temperatureMode + ")", 1))
        }
        y += 50

        if (cal.electrodeType != "Redox") {
            var n = Number(cycles.length)
            for (var j = 0; j < n; j++) {
                if (j === n - 1 && j !== 0)
                    break
                rows.push(Fields.placedRow("Slope " + (j + 1), y,
                                           cycles[j].slope.toFixed(1) + calMeasureValues("Cal_slopeUnitsLabel"), 0))
                y += 25
                rows.push(Fields.placedRow("Eo " + (j + 1), y, cycles[j].offset.toFixed(1) + " mV", 0))
                y += 25
            }
            y += 25
        }

        rows.push(Fields.placedRow(calMeasureValues("Cal_avgSlopeLabel"), y,
                                   cal.avgSlope.toFixed(1) + calMeasureValues("Cal_slopeUnitsLabel"), 0))
        y += 25
        rows.push(Fields.placedRow("Cal Log #", y, cal.id, 0))
        y += 50
        rows.push(Fields.placedRow("Operator", y, "_______________", 0))
        y += 25
        rows.push(Fields.placedRow("Signature", y, "_______________", 0))
        return rows
    }

    // Placed rows of a temperature sensor (ATC) calibration: nine fixed rows.
    function atcCalArray() {
        var cal = dm.calibrationModel
        return [
            Fields.placedRow("SW Rev", 160, reportController.returnBuildNumber(), 1),
            Fields.placedRow("Electrode Type", 210, cal.electrodeType, 0),
            Fields.placedRow("Calibration Time", 235, displayValues.formattedDateTime(cal.mcreatedAt), 0),
            Fields.placedRow("ATC Value", 285, globalConditions("ATC Value") + " " + globalConditions("Temperature Unit"), 0),
            Fields.placedRow("Temperature", 310, globalConditions("ATC Temperature") + " " + globalConditions("Temperature Unit"), 0),
            Fields.placedRow("Offset", 335, globalConditions("ATC Offset") + " " + globalConditions("Temperature Unit"), 0),
            Fields.placedRow("Cal Log #", 360, cal.id, 0),
            Fields.placedRow("Operator", 410, "_______________", 0),
            Fields.placedRow("Signature", 435, "_______________", 0)
        ]
    }

    // The value of the method row `heading` for this run: a value, "NILL" when
    // the row does not apply, or no value for a heading it does not know.
    // Headings are compared exactly; each rule reads its records afresh, in
    // the order given, and reads nothing its earlier tests ruled out.
    function globalConditions(heading) {
        // Electrode settings.
        if (heading === "Resolution")
            return electrode.electrodeType != "pH" ? "NILL" : electrode.resolution
        if (heading === "Buffer Group")
            return electrode.electrodeType != "pH" ? "NILL" : electrode.bufferGroup
        if (heading === "ISE Type") {
            if (electrode.electrodeType == "ISE-Titration" || electrode.electrodeType == "ISE-MKA")
                return electrode.iseType
            return "NILL"
        }
        if (heading === "Significant Digits") {
            if (electrode.electrodeType == "ISE-Titration" || electrode.electrodeType == "ISE-MKA")
                return electrode.significantDigits
            return "NILL"
        }
        if (heading === "Direct Measure Units") {
            if (electrode.electrodeType == "ISE-Titration" || electrode.electrodeType == "ISE-MKA")
                return electrode.directMeasureUnit
            return "NILL"
        }

        // The calibration the run used (pH electrodes; an id of 0 is none).
        if (heading === "Calibration Log Number") {
            if (electrode.electrodeType != "pH")
                return "NILL"
            return calibrationModelObj.id == 0 ? "" : calibrationModelObj.id
        }
        if (heading === "Calibration Date & Time") {
            if (electrode.electrodeType != "pH")
                return "NILL"
            return calibrationModelObj.id == 0 ? "" : displayValues.formattedDateTime(calibrationModelObj.mcreatedAt)
        }
        if (heading === "Calibrate Date") {
            if (electrode.electrodeType != "pH")
                return "NILL"
            return calibrationModelObj.id == 0 ? "" : displayValues.formatDate(calibrationModelObj.mcreatedAt)
        }
        if (heading === "Calibrate Time") {
            if (electrode.electrodeType != "pH")
                return "NILL"
            return calibrationModelObj.id == 0 ? "" : displayValues.formatTime(calibrationModelObj.mcreatedAt)
        }
        if (heading === "Average Slope Value") {
            if (electrode.electrodeType != "pH")
                return "NILL"
            return calibrationModelObj.id == 0 ? "" : calibrationModelObj.avgSlope.toFixed(1) + " %"
        }
        if (heading === "Average Offset Value")
            return "NILL"

        // The titrant: described by its standardisation when one is linked,
        // else by its own concentration setting.
        if (heading === "Titrant Name")
            return titrant.titrantName == "User Defined" ? titrant.titrantName_userDefined : titrant.titrantName
        if (heading === "Titrant Nominal Concentration") {
            if (isTitrationReport) {
                if (standardizationObj.id == 0)
                    return "NILL"
                return displayValues.sigFigsDec(standardizationObj.titrantSetupModel.nominalConc, 4, 5)
            }
            return sigFigsDec(titrant.nominalConc, 4, 5)
        }
        if (heading === "Titrant Actual Concentration") {
            if (standardizationObj.id == 0)
                return "NILL"
            return Fields.resultField(standardizationObj.AvgConc, 0)
        }
        if (heading === "Titrant Standardization Date & Time")
            return standardizationObj.id == 0 ? "NILL" : standardizationObj.createdAt
        if (heading === "Titer Ratio") {
            if (standardizationObj.id == 0)
                return "NILL"
            var standardTitrant = standardizationObj.titrantSetupModel
            var nominalConcValue = standardTitrant.nominalConc
            // The nominal concentration in the unit of the results.
            if (standardTitrant.resultUnits == "M") {
                if (standardTitrant.nominalConc_Unit == "mM")
                    nominalConcValue = nominalConcValue / 1000
            } else if (standardTitrant.nominalConc_Unit != "mM") {
                nominalConcValue = nominalConcValue * 1000
            }
            // No ratio to show for an empty or unreadable result or a nominal 0.
            var ratio = Fields.concentrationRatio(Fields.resultField(standardizationObj.AvgConc, 0), nominalConcValue)
            return ratio === undefined ? "" : displayValues.sigFigsDec(ratio, 4, 5)
        }
        if (heading === "Titrant Concentration") {
            if (standardizationObj.id != 0)
                return "NILL"
            return displayValues.sigFigsDec(titrant.titrantConcentrationValue, 4, 5)
        }
        if (heading === "Titrant Concentration Unit") {
            if (standardizationObj.id != 0)
                return "NILL"
            return electrode.electrodeType != "ISE-MKA" ? titrant.concInputMode_Unit : titrant.titrantConcentration
        }
        if (heading === "Titrant Input Date & Time")
            return standardizationObj.id != 0 ? "NILL" : titrant.mupdatedAt
        if (heading === "Standardization Technique")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.standTechnique
        if (heading === "Standardization Number of Endpoints")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.noOfEndPoints
        if (heading === "Standardization Reaction Ratio")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.standReactionRatio.toFixed(3)

        // The standard of a standardisation and the titrant's handling.
        if (heading === "Standard Name") {
            if (titrant.concInputMode != "Standardization")
                return "NILL"
            return titrant.standardName == "User Defined" ? titrant.standardName_userDefined : titrant.standardName
        }
        if (heading === "Standard Amount") {
            if (titrant.concInputMode != "Standardization")
                return "NILL"
            if (titrant.standAmount == "Fixed Weight" || titrant.standAmount == "Fixed Volume")
                return titrant.standAmount_Value.toFixed(3)
            return titrant.standAmount
        }
        if (heading === "Standard Amount Unit") {
            if (titrant.concInputMode != "Standardization")
                return "NILL"
            if (titrant.standAmount == "Fixed Weight" || titrant.standAmount == "Fixed Volume")
                return titrant.standAmount_Unit
            return ""
        }
        if (heading === "Standard Amount Value") {
            if (titrant.concInputMode != "Standardization")
                return "NILL"
            if (titrant.standAmount == "Fixed Weight" || titrant.standAmount == "Fixed Volume")
                return displayValues.sigFigsDec(titrant.standAmount_Value, 4, 5)
            return "NILL"
        }
        if (heading === "Standard Molecular Weight") {
            if (titrant.concInputMode != "Standardization")
                return "NILL"
            if (titrant.standAmount == "Fixed Weight" || titrant.standAmount == "Variable Weight")
                return titrant.standMolecularWeight.toFixed(3)
            return "NILL"
        }
        if (heading === "Standard Purity") {
            if (titrant.concInputMode != "Standardization")
                return "NILL"
            if (titrant.standAmount == "Fixed Weight" || titrant.standAmount == "Variable Weight")
                return titrant.standardPurity.toFixed(1)
            return "NILL"
        }
        if (heading === "Standard Concentration") {
            if (titrant.concInputMode != "Standardization")
                return "NILL"
            if (titrant.standAmount == "Fixed Volume" || titrant.standAmount == "Variable Volume")
                return displayValues.sigFigsDec(titrant.standConcentration, 4, 5)
            return "NILL"
        }
        if (heading === "Titrant Molecular Weight")
            return electrode.electrodeType != "ISE-MKA" ? "NILL" : titrant.titrantMolecularWeight.toFixed(3)
        if (heading === "Titrant Pre-dose Volume")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.preDoseTitrantVolume.toFixed(3)
        if (heading === "Titrant Max Total Volume")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.maxTotalVolume.toFixed(3)
        if (heading === "Standardization Process Control")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.standProcessControl
        if (heading === "Standardization Pre-stir Duration")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.preStirDuration
        if (heading === "Standardization Stir Speed")
            return titrant.concInputMode != "Standardization" ? "NILL" : titrant.stirSpeed

        // The blank.
        if (heading === "Blank Required") {
            if (electrode.electrodeType != "ISE-MKA") {
                if (titration.titrationType != "Direct Titration")
                    return "NILL"
                if (titration.blankRequired == "No")
                    return "No"
                if (titration.blankRequired == "Fixed")
                    return displayValues.sigFigsDec(titration.blankRequiredValue, 4, 5) + " mmol"
                if (titration.blankConcentration != 0)
                    return displayValues.sigFigsDec(titration.blankConcentration, 4, 5) + " mmol"
                return titration.blankRequired
            }
            if (titration.blankRequired == "No")
                return "No"
            return displayValues.sigFigsDec(titration.blankRequiredValue, 4, 5) + " M"
        }
        if (heading === "Blank Input Date & Time") {
            if (runtitration.titrationType == "Direct Blank")
                return runtitration.mupdatedAt
            if (runtitration.titrationType == "Back Blank")
                return "NILL"
            if (titration.blankConcentration != 0 && titration.titrationType == "Direct Titration")
                return runtitration.getLastBlankInput("Direct Blank")
            return "NILL"
        }

        // Reaction ratios and the reagent of a back titration.
        if (heading === "Reaction Ratio") {
            if (electrode.electrodeType == "ISE-MKA" || titration.titrationType != "Direct Titration"
                    || titration.resultUnits == "Consumption mmol" || titration.resultUnits == "F*Consumption mmol")
                return "NILL"
            return titration.reactionRatio.toFixed(3)
        }
        if (heading === "Reagent Reaction Ratio")
            return titration.titrationType != "Back Titration" ? "NILL" : titration.reagentReactionRatio.toFixed(3)
        if (heading === "Titrant Reaction Ratio")
            return titration.titrationType != "Back Titration" ? "NILL" : titration.titrantReactionRatio.toFixed(3)
        if (heading === "Reagent Amount") {
            if (titration.titrationType != "Back Titration")
                return "NILL"
            if (titration.reagentAmount == "Manual Calc.")
                return displayValues.sigFigsDec(titration.reagentAmountValue, 4, 5) + " mmol"
            if (titration.reagentAmount == "Manual Volume")
                return titration.reagentVolume.toFixed(3) + " mL"
            if (titration.reagentAmount == "Manual Weight") {
                if (titration.reagentWeightType == "Fixed Weight")
                    return titration.reagentWeight.toFixed(3) + " gram"
                return "Variable Weight"
            }
            if (titration.blankConcentration == 0)
                return "Back Blank Titration"
            return displayValues.sigFigsDec(titration.blankConcentration, 4, 5) + " mmol"
        }
        if (heading === "Reagent Amount Value") {
            if (titration.titrationType != "Back Titration" || titration.reagentAmount != "Manual Calc.")
                return "NILL"
            return displayValues.sigFigsDec(titration.reagentAmountValue, 4, 5)
        }
        if (heading === "Reagent Molecular Weight") {
            if (titration.titrationType != "Back Titration" || titration.reagentAmount != "Manual Weight")
                return "NILL"
            return titration.reagentMolecularWeight.toFixed(3)
        }
        if (heading === "Reagent Purity") {
            if (titration.titrationType != "Back Titration" || titration.reagentAmount != "Manual Weight")
                return "NILL"
            return titration.reagentPurity.toFixed(1)
        }
        if (heading === "Reagent Weight") {
            if (titration.titrationType != "Back Titration" || titration.reagentAmount != "Manual Weight"
                    || titration.reagentWeightType != "Fixed Weight")
                return "NILL"
            return titration.reagentWeight.toFixed(3)
        }
        if (heading === "Reagent Volume") {
            if (titration.titrationType != "Back Titration" || titration.reagentAmount != "Manual Volume")
                return "NILL"
            return titration.reagentVolume.toFixed(3)
        }
        if (heading === "Reagent Concentration") {
            if (titration.titrationType != "Back Titration" || titration.reagentAmount != "Manual Volume")
                return "NILL"
            return displayValues.sigFigsDec(titration.reagentConcentration, 4, 5)
        }

        // The sample.
        if (heading === "Sample Amount") {
            if (titration.sampleAmount == "Fixed Weight" || titration.sampleAmount == "Fixed Volume")
                return displayValues.sigFigsDec(titration.sampleAmountValue, 4, 5)
            return titration.sampleAmount
        }
        if (heading === "Sample Amount Unit") {
            if (titration.sampleAmount == "Fixed Weight")
                return "gram"
            if (titration.sampleAmount == "Fixed Volume")
                return "mL"
            return ""
        }
        if (heading === "Sample Molecular Weight") {
            var weightUnits = ["mg/100mL", "mg/L", "g/100mL", "g/L", "ppm", "ppb", "oz/gal", "% w/v",
                               "mg/100g", "mg/kg", "g/100g", "g/kg", "ppm by weight", "% w/w"]
            for (var w = 0; w < weightUnits.length; w++) {
                if (titration.resultUnits == weightUnits[w])
                    return titration.sampleMolecularWeight.toFixed(3)
            }
            return "NILL"
        }
        if (heading === "Sample Density") {
            var densityUnits
            if (titration.sampleAmount == "Fixed Weight" || titration.sampleAmount == "Variable Weight")
                densityUnits = ["M", "mM", "mg/100mL", "mg/L", "g/100mL", "g/L", "ppm", "ppb", "oz/gal", "% w/v", "mol/kg"]
            else
                densityUnits = ["mol/kg", "mmol/kg", "mmol/g", "mg/100g", "mg/kg", "g/100g", "g/kg", "ppm by weight",
                                "% w/w", "TAN", "TBN"]
            for (var d = 0; d < densityUnits.length; d++) {
                if (titration.resultUnits == densityUnits[d])
                    return titration.sampleDensity.toFixed(3)
            }
            return "NILL"
        }

        // Volumes and process controls.
        if (heading === "Titrant Pre-dose Volume (Titration)")
            return electrode.electrodeType == "ISE-MKA" ? "NILL" : titration.preDoseTitrantVolume.toFixed(3)
        if (heading === "Total Solution Volume")
            return electrode.electrodeType != "ISE-MKA" ? "NILL" : titration.totalSolutionVolume.toFixed(3)
        if (heading === "Titration Process Control") {
            if (electrode.electrodeType == "ISE-MKA" || titration.titrationProcessControl == "User Defined")
                return "NILL"
            return titration.titrationProcessControl
        }
        if (heading === "User-Defined Process Control") {
            if (electrode.electrodeType == "ISE-MKA" || titration.titrationProcessControl != "User Defined")
                return "NILL"
            return titration.titrationProcessControl
        }

        // Sample ID, temperature and the titration itself.
        if (heading === "Sample ID") {
            if (!isTitrationReport)
                return "NILL"
            if (runtitration.titrationType == "Back Blank" || runtitration.titrationType == "Direct Blank")
                return "Blank"
            if (titration.sampleID == "None")
                return "None"
            return titration.sampleIDValue
        }
        if (heading === "Sample ID Method")
            return titration.sampleID
        if (heading === "Temperature Unit")
            return setup.temperatureFormat_Index == 0 ? "C" : "F"
        if (heading === "ATC Value" || heading === "ATC Temperature" || heading === "ATC Offset") {
            var celsiusView = setup.temperatureFormat_Index == 0
            // A calibration without points has no ATC values to show.
            var point = dm.calibrationcycles[0]
            if (point === undefined || point === null)
                return ""
            if (heading === "ATC Offset") {
                // The offset is a temperature difference: 1 °C is 1.8 °F.
                return celsiusView ? point.offset.toFixed(1) : (point.offset * 9 / 5).toFixed(1)
            }
            var celsius = (heading === "ATC Value" ? point.calValue : point.temperature).toFixed(1)
            return celsiusView ? celsius : celciousTfahrenhite(celsius)
        }
        if (heading === "Titration Technique")
            return electrode.electrodeType == "ISE-MKA" ? "NILL" : titration.titrationTechnique
        if (heading === "Titration Type")
            return electrode.electrodeType == "ISE-MKA" ? "NILL" : titration.titrationType
        if (heading === "MKA Process Control")
            return electrode.electrodeType != "ISE-MKA" ? "NILL" : titration.mkaProcessControl
        return undefined
    }

    // The value of the result summary row `heading`: a value, "NILL" when the
    // row does not apply, or no value for a heading it does not know.
    function summaryCondtionCheck(heading, noOfEndPoints) {
        if (heading === "Average Sample Concentration (1)")
            return isTitrationReport ? Fields.resultField(avgConc, 0) : "NILL"
        if (heading === "Average Sample Concentration (2)") {
            if (!isTitrationReport || noOfEndPoints == 1)
                return "NILL"
            return Fields.resultField(avgConc, 1)
        }
        if (heading === "Average Sample Concentration (3)") {
            if (!isTitrationReport || noOfEndPoints != 3)
                return "NILL"
            return Fields.resultField(avgConc, 2)
        }
        if (heading === "RSD (1)")
            return isTitrationReport ? Fields.resultField(rSD, 0) : "NILL"
        if (heading === "RSD (2)") {
            if (!isTitrationReport || noOfEndPoints == 1)
                return "NILL"
            return Fields.resultField(rSD, 1)
        }
        if (heading === "RSD (3)") {
            if (!isTitrationReport || noOfEndPoints != 3)
                return "NILL"
            return Fields.resultField(rSD, 2)
        }
        if (heading === "Titer Ratio") {
            // The nominal concentration in the unit of the results.
            var nominal = titrant.nominalConc
            if (titrant.resultUnits == "M") {
                if (titrant.nominalConc_Unit == "mM")
                    nominal = nominal / 1000
            } else if (titrant.nominalConc_Unit != "mM") {
                nominal = nominal * 1000
            }
            // No ratio to show for an empty or unreadable result or a nominal 0.
            var ratio = Fields.concentrationRatio(Fields.resultField(avgConc, 0), nominal)
            return ratio === undefined ? "" : displayValues.sigFigsDec(ratio, 4, 5)
        }
        // The averages take every cycle, excluded ones too; without cycles
        // there is nothing to average.
        if (heading === "Temperature") {
            if (titrationCyclesArray.length === 0)
                return "NILL"
            var temperatureSum = 0
            for (var t = 0; t < titrationCyclesArray.length; t++)
                temperatureSum += titrationCyclesArray[t].temperature
            return displayValues.getConvertedTemp(temperatureSum / titrationCyclesArray.length).toFixed(1)
        }
        if (heading === "Titration Duration (Minutes)") {
            if (titrationCyclesArray.length === 0)
                return "NILL"
            var seconds = 0
            for (var c = 0; c < titrationCyclesArray.length; c++) {
                var duration = titrationCyclesArray[c].runningDuration
                seconds += duration.getHours() * 3600 + duration.getMinutes() * 60 + duration.getSeconds()
            }
            return Fields.timeOfDayText(seconds / titrationCyclesArray.length)
        }
        if (heading === "Average Blank")
            return runtitration.titrationType == "Direct Blank" ? Fields.resultField(avgConc, 0) : "NILL"
        if (heading === "Average Reagent")
            return runtitration.titrationType == "Back Blank" ? Fields.resultField(avgConc, 0) : "NILL"
        return undefined
    }

    // The value of the cycle row `heading` for one cycle record: a value,
    // "NILL" when the row does not apply, or no value for a heading it does
    // not know.
    function cycleConditionCheck(cycleModel, heading, noOfEndPoints) {
        if (heading === "Excluded") {
            var check = electrode.electrodeType === "ISE-MKA" ? cycleModel.inclAvg : cycleModel.inclInAvg
            return check ? "No" : "Yes"
        }
        if (heading === "Reagent Amount") {
            if (isTitrationReport && titration.titrationType == "Back Titration" && titration.reagentAmount == "Manual Weight"
                    && titration.reagentWeightType == "Variable Weight")
                return displayValues.sigFigsDec(cycleModel.reagentAmountValue, 4, 5)
            return "NILL"
        }
        if (heading === "Sample Amount") {
            if (isTitrationReport && (titration.sampleAmount == "Variable Weight" || titration.sampleAmount == "Variable Volume"))
                return displayValues.sigFigsDec(cycleModel.sampleAmountValue, 4, 5)
            return "NILL"
        }
        if (heading === "Sample Amount Unit") {
            if (!isTitrationReport)
                return "NILL"
            if (titration.sampleAmount == "Variable Weight")
                return "gram"
            if (titration.sampleAmount == "Variable Volume")
                return "mL"
            return ""
        }
        if (heading === "Standard Amount") {
            if (!isTitrationReport && (titrant.standAmount == "Variable Weight" || titrant.standAmount == "Variable Volume"))
                return displayValues.sigFigsDec(cycleModel.standAmountValue, 4, 5)
            return "NILL"
        }
        if (heading === "Standard Amount Unit") {
            if (isTitrationReport)
                return "NILL"
            if (titrant.standAmount == "Variable Weight" || titrant.standAmount == "Variable Volume")
                return titrant.standAmount_Unit
            return ""
        }
        if (heading === "Titrant Actual Concentration")
            return isTitrationReport ? "NILL" : displayValues.sigFigsDec(cycleModel.calCon, 4, 5)
        if (heading === "Result Units")
            return isTitrationReport ? titration.resultUnits : titrant.resultUnits
        if (heading === "EP Unit")
            return isTitrationReport ? titration.displayUnits : titrant.endPoint_Unit
        if (heading === "Sample Concentration (2)") {
            if (!isTitrationReport || noOfEndPoints == 1)
                return "NILL"
            return displayValues.sigFigsDec(cycleModel.calCon2, 4, 5)
        }
        if (heading === "Sample Concentration (3)") {
            if (!isTitrationReport || noOfEndPoints != 3)
                return "NILL"
            return displayValues.sigFigsDec(cycleModel.calCon3, 4, 5)
        }
        if (heading === "End Point Volume (2)")
            return noOfEndPoints == 1 ? "NILL" : cycleModel.veqp2.toFixed(3)
        if (heading === "End Point Volume (3)")
            return noOfEndPoints != 3 ? "NILL" : cycleModel.veqp3.toFixed(3)
        if (heading === "Titration End Point Value (1)") {
            if (titration.titrationTechnique == "Preset End Pt.")
                return titration.endPointValues.toFixed(resolution)
            return cycleModel.epValue1.toFixed(resolution)
        }
        if (heading === "Titration End Point Value (2)") {
            if (noOfEndPoints == 1)
                return "NILL"
            if (titration.titrationTechnique == "Preset End Pt.")
                return titration.endPointValues_Second.toFixed(resolution)
            return cycleModel.epValue2.toFixed(resolution)
        }
        if (heading === "Titration End Point Value (3)")
            return noOfEndPoints != 3 ? "NILL" : titration.endPointValues_Third.toFixed(resolution)
        if (heading === "Standardization End Point Value") {
            if (titrant.standTechnique == "Preset End Pt.")
                return titrant.endPointsValues.toFixed(resolution)
            return cycleModel.epValue1.toFixed(resolution)
        }
        if (heading === "Duration (Minutes)")
            return Qt.formatTime(cycleModel.runningDuration, "hh:mm:ss")
        if (heading === "Back Blank Value (Reagent Value)")
            return runtitration.titrationType == "Back Blank" ? displayValues.sigFigsDec(cycleModel.calCon, 4, 5) : "NILL"
        if (heading === "Blank Value")
            return runtitration.titrationType == "Direct Blank" ? displayValues.sigFigsDec(cycleModel.calCon, 4, 5) : "NILL"
        return undefined
    }

    // Labels, values and units of the calibration and measurement reports that
    // depend on the read mode, the calibration's electrode type or whether the
    // measurement has a calibration log (`calLogId` 0: none); no value for a
    // key it does not know.
    function calMeasureValues(valueOf) {
        if (valueOf === "Sample ID")
            return measurement.sampleId != "None" ? measurement.sampleIdValue : measurement.sampleId
        if (valueOf === "Measure_readModeLabel") {
            if (measurement.readMode == "pH")
                return "pH value"
            if (measurement.readMode == "Redox")
                return "Redox value"
            return "Concentration"
        }
        if (valueOf === "Measure_readModeValue") {
            if (measurement.readMode == "pH")
                return measurement.scaledValue.toFixed(getCalMesResolution(measurement.resolution))
            if (measurement.readMode == "ISE")
                return displayValues.sigFigsDec(measurement.scaledValue, measurement.significantDigits, 4)
            return measurement.scaledValue.toFixed(1)
        }
        if (valueOf === "Measure_readModeUnits")
            return measurement.directMeasurementUnit == "None" ? "" : measurement.directMeasurementUnit
        if (valueOf === "Measure_TempMode")
            return measurement.isATC ? "(ATC)" : "(MAN)"
        if (valueOf === "Measure_avgSlopeLabel")
            return measurement.readMode == "Redox" ? "Offset" : "Average Slope"
        if (valueOf === "Measure_AverageSlope")
            return measurement.calLogId == 0 ? "" : measurement.calAvg.toFixed(1)
        if (valueOf === "Measure_slopeUnitsLabel") {
            if (measurement.calLogId == 0)
                return ""
            if (measurement.readMode == "pH")
                return " %"
            if (measurement.readMode == "Redox")
                return " mV"
            return " mV/dec"
        }
        if (valueOf === "Measure_Cal Log #")
            return measurement.calLogId == 0 ? "" : measurement.calLogId
        if (valueOf === "Measure_Calibrated") {
            if (measurement.calLogId == 0)
                return ""
            return displayValues.formatDate(measurement.calDateTime) + " " + displayValues.formatTime(measurement.calDateTime)
        }
        if (valueOf === "Cal_avgSlopeLabel")
            return dm.calibrationModel.electrodeType == "Redox" ? "Offset" : "Average Slope"
        if (valueOf === "Cal_slopeUnitsLabel") {
            if (dm.calibrationModel.electrodeType == "pH")
                return " %"
            if (dm.calibrationModel.electrodeType == "Redox")
                return " mV"
            return " mV/dec"
        }
        return undefined
    }
}
