// Report row builders: the row lists of the detail panes and of the method
// report, and the method report's header object with its date and time texts.
// Every function builds its text anew and keeps nothing between calls. Row
// numbers are part of the contract with the data service and the report writer,
// so rows are never moved, dropped or inserted. JSON.stringify writes members in
// the order they were added, so rows add theirs in alphabetical order.
import QtQuick 2.4

Item {
    id: reportValues

    property QtObject msg

    // Rows of the titration settings pane, read from a TitrationSetupModel.
    function getValuesObjectTitration() {
        // [label, field, unit key or null where the row has no unit member]
        var rows = [
            [QT_TR_NOOP("Titrant Name"), "titrantName", ""],
            [QT_TR_NOOP("Titration Technique"), "titrationTechnique", ""],
            [QT_TR_NOOP("No. of EndPoints"), "noOfEndPoints", ""],
            [QT_TR_NOOP("End Point 1"), "endPointValues", "endPointValues_unit"],
            [QT_TR_NOOP("End Point 2"), "endPointValues_Second", "endPointValues_unit"],
            [QT_TR_NOOP("End Point 3"), "endPointValues_Third", "endPointValues_unit"],
            [QT_TR_NOOP("Display Unit"), "displayUnits", ""],
            [QT_TR_NOOP("Titration Type"), "titrationType", ""],
            [QT_TR_NOOP("Blank Required"), "blankRequired", ""],
            [QT_TR_NOOP("Blank Required Value"), "blankRequiredValue", "blank_Unit"],
            [QT_TR_NOOP("Result Units"), "resultUnits", ""],
            [QT_TR_NOOP("Result Units Value"), "resultUnitsValue", ""],
            [QT_TR_NOOP("Reaction Ratio"), "reactionRatio", ""],
            [QT_TR_NOOP("Reagent Amount"), "reagentAmount", ""],
            [QT_TR_NOOP("Reagent Amount Value"), "reagentAmountValue", "reagentAmount_Unit"],
            [QT_TR_NOOP("Reagent Molecular Weight"), "reagentMolecularWeight", "reagentMolecularWeight_Unit"],
            [QT_TR_NOOP("Reagent Purity"), "reagentPurity", "reagentPurity_Unit"],
            [QT_TR_NOOP("Reagent Weight"), "reagentWeight", "reagentWeight_Unit"],
            [QT_TR_NOOP("Reagent Volume"), "reagentVolume", "reagentVolume_Unit"],
            [QT_TR_NOOP("Reagent Concentration"), "reagentConcentration", "reagentConcentration_Unit"],
            [QT_TR_NOOP("Sample Molecular Weight"), "sampleMolecularWeight", "sampleMolecularWeight_Unit"],
            [QT_TR_NOOP("Sample Density"), "sampleDensity", "sampleDensity_Unit"],
            [QT_TR_NOOP("Pre Dose Titrant Volume"), "preDoseTitrantVolume", "preDoseTitrantVolume_Unit"],
            [QT_TR_NOOP("Max Total Titrant Volume"), "maxTotalTitrantVolume", "maxTotalTitrantVolume_Unit"],
            [QT_TR_NOOP("Pre Stir Duration"), "preStirDuration", "preStirDuration_Unit"],
            [QT_TR_NOOP("Stir Speed"), "stirSpeed", ""],
            [QT_TR_NOOP("Sample Id"), "sampleID", ""],
            [QT_TR_NOOP("Sample Id Value"), "sampleIDValue", ""],
            [QT_TR_NOOP("Sample Amount"), "sampleAmount", ""],
            [QT_TR_NOOP("Sample Amount Value"), "sampleAmountValue", "sampleAmountValue_Unit"],
            [QT_TR_NOOP("Reagent Reaction Ratio"), "reagentReactionRatio", ""],
            [QT_TR_NOOP("Titrant Reaction Ratio"), "titrantReactionRatio", ""],
            [QT_TR_NOOP("iseType"), "iseType", ""],
            [QT_TR_NOOP("Total Solution Volume"), "totalSolutionVolume", "totalSolutionVolume_Unit"],
            [QT_TR_NOOP("MKA Process Control"), "mkaProcessControl", ""],
            [QT_TR_NOOP("MKA Process Control Constant"), "mkaProcessControlConstant", "mkaProcessControlConstant_Unit"],
            [QT_TR_NOOP("MKA Process Measurement"), "mkaProcessControlMeasurement", "mkaProcessControlMeasurement_Unit"],
            [QT_TR_NOOP("MKA Process Precision"), "mkaProcessControlPrecision", "mkaProcessControlPrecision"],
            [QT_TR_NOOP("Titration Created At"), "mcreatedAt", ""],
            [QT_TR_NOOP("Titration Updated At"), "mupdatedAt", ""],
            [QT_TR_NOOP("Blank Concentration"), "blankConcentration", "blankConcentration_Unit"],
            [QT_TR_NOOP("Titration Process Control"), "titrationProcessControl", ""],
            [QT_TR_NOOP("deltaE"), "deltaE", "deltaE_Unit"],
            [QT_TR_NOOP("deltaVmin"), "deltaVmin", "deltaVmin_Unit"],
            [QT_TR_NOOP("deltaVmax"), "deltaVmax", "deltaVmax_Unit"],
            [QT_TR_NOOP("stablityCriteria"), "stablityCriteria", "stablityCriteria_Unit"],
            [QT_TR_NOOP("tMin"), "tMin", "tMin_Unit"],
            [QT_TR_NOOP("tMax"), "tMax", "tMax_Unit"],
            [QT_TR_NOOP("threshold"), "threshold", "threshold_Unit"]
        ]
        var list = {}
        for (var i = 0; i < rows.length; ++i) {
            var row = { heading: qsTr(rows[i][0]) + ls.translatedText }
            if (rows[i][2] !== null)
                row.unitValue = rows[i][2]
            row.value = rows[i][1]
            list[i + 1] = row
        }
        return JSON.stringify(list)
    }

    // Rows of the electrode settings pane, read from an ElectrodeSetupModel; no unit member.
    function getValuesObjectElectrode() {
        // [label, field]
        var rows = [
            [QT_TR_NOOP("Electrode Name"), "electrodeName"],
            [QT_TR_NOOP("Electrode Type"), "electrodeType"],
            [QT_TR_NOOP("Buffer Group"), "bufferGroup"],
            [QT_TR_NOOP("Resolution"), "resolution"],
            [QT_TR_NOOP("IsType"), "iseType"],
            [QT_TR_NOOP("Significant Digits"), "significantDigits"],
            [QT_TR_NOOP("Direct Measure Unit"), "directMeasureUnit"],
            [QT_TR_NOOP("Electrode Created At"), "mcreatedAt"],
            [QT_TR_NOOP("Electrode Updated At"), "mupdatedAt"]
        ]
        var list = {}
        for (var i = 0; i < rows.length; ++i) {
            list[i + 1] = { heading: qsTr(rows[i][0]) + ls.translatedText, value: rows[i][1] }
        }
        return JSON.stringify(list)
    }

    // Rows of the titrant settings pane, read from a TitrantSetupModel.
    function getValuesObjectTitrant() {
        // [label, field, unit key or null where the row has no unit member,
        // translation disambiguation where a label is shared with another field]
        var rows = [
            [QT_TR_NOOP("Titrant Name"), "titrantName", ""],
            [QT_TR_NOOP("Titrant Id"), "titrantID", ""],
            [QT_TR_NOOP("Conc. Input Mode"), "concInputMode", ""],
            [QT_TR_NOOP("Conc. Input Mode Manual Entry"), "concInputMode_manualEntry", "concInputMode_Unit"],
            [QT_TR_NOOP("Nomial Conc"), "nominalConc", "nominalConc_Unit"],
            [QT_TR_NOOP("Titer Ratio"), "titerRatio", ""],
            [QT_TR_NOOP("Standard Technique"), "standTechnique", ""],
            [QT_TR_NOOP("No Of End Point"), "noOfEndPoints", ""],
            [QT_TR_NOOP("End Point Values"), "endPointsValues", "endPoint_Unit"],
            [QT_TR_NOOP("End Point Second Values"), "endPointsValueSecond", "endPoint_Unit"],
            [QT_TR_NOOP("Result Unit"), "resultUnits", ""],
            [QT_TR_NOOP("Standard Reaction Ratio"), "standReactionRatio", null],
            [QT_TR_NOOP("Standard Name"), "standardName", ""],
            [QT_TR_NOOP("User Defined Standard Name"), "standardName_userDefined", ""],
            [QT_TR_NOOP("Standard Amount"), "standAmount", ""],
            [QT_TR_NOOP("Standard Amount Value"), "standAmount_Value", "standAmount_Unit"],
            // Shows the standard's weight under the label of the sample's; the
            // disambiguation gives it a translation of its own.
            [QT_TR_NOOP("Sample Molecular Weight", "standard"), "standMolecularWeight", "standMolecularWeight_Unit", "standard"],
            [QT_TR_NOOP("Standard Purity"), "standardPurity", "standardPurity_Unit"],
            [QT_TR_NOOP("Standard Concentration"), "standConcentration", "standConcentration_Unit"],
            [QT_TR_NOOP("Pre Dose Titrant Volume"), "preDoseTitrantVolume", "preDoseTitrantVolume_Unit"],
            [QT_TR_NOOP("Max Total Volume"), "maxTotalVolume", "maxTotalVolume_Unit"],
            [QT_TR_NOOP("Standard Process Control"), "standProcessControl", null],
            [QT_TR_NOOP("Pre Stir Duration"), "preStirDuration", "preStirDuration_Unit"],
            [QT_TR_NOOP("Stir Speed"), "stirSpeed", ""],
            [QT_TR_NOOP("Titrant Concentration Value"), "titrantConcentrationValue", "titrantConcentration_Unit"],
            [QT_TR_NOOP("Titrant Molecular Weight"), "titrantMolecularWeight", "titrantMolecularWeight_Unit"],
            [QT_TR_NOOP("Titrant Reaction Ratio"), "standReactionRatio", ""],
            [QT_TR_NOOP("Titrant Created At"), "mcreatedAt", ""],
            [QT_TR_NOOP("Titrant Updated At"), "mupdatedAt", ""]
        ]
        var list = {}
        for (var i = 0; i < rows.length; ++i) {
            var row = { heading: qsTr(rows[i][0], rows[i].length > 3 ? rows[i][3] : "") + ls.translatedText }
            if (rows[i][2] !== null)
                row.unitValue = rows[i][2]
            row.value = rows[i][1]
            list[i + 1] = row
        }
        return JSON.stringify(list)
    }

    function myQmlFunctionLog(msg) {
        return JSON.stringify(msg)
    }

    // Month/day/year without leading zeros, e.g. 3/7/2021.
    function getFormattedDate(date) {
        return (date.getMonth() + 1) + "/" + date.getDate() + "/" + date.getFullYear()
    }

    // Hour:minute:second AM/PM without leading zeros; midnight and noon show 12.
    function getFormattedTime(date) {
        var hour = date.getHours()
        var suffix = hour > 11 ? "PM" : "AM"
        var shownHour = hour > 11 ? hour - 12 : hour
        if (shownHour === 0)
            shownHour = 12
        return shownHour + ":" + date.getMinutes() + ":" + date.getSeconds() + " " + suffix
    }

    function get24HrFormattedTime(date) {
        return get24HrFormattedTime2(date, 0)
    }

    // Hour (0 to 23):minute without leading zeros; the flag changes nothing.
    function get24HrFormattedTime2(date, flag) {
        return date.getHours() + ":" + date.getMinutes()
    }

    // The method report's header object: what its rows cannot take from the
    // settings records (name, edit and creation times, the export moment, the
    // blank value) and the unit texts of the titration parameters. The titrant
    // record and the setup text are accepted for the callers' sake and not read.
    function createObjectForPdfLog(electrode, titrant, titration, method, setupObject, reportType) {
        var now = new Date()
        var byWeight = titration.sampleAmount === "Fixed Weight" || titration.sampleAmount === "Variable Weight"
        var header = {
            blankRequiredValue: Number(titration.blankRequiredValue).toFixed(3),
            blankValue_unit: "mmol",
            currentDateText: getFormattedDate(now),
            currentTimeText: getFormattedTime(now),
            endPointValues_unit: electrode.electrodeType === "pH" ? "pH" : "mV",
            maxTotalTitrantVolume_unit: "mL",
            mcreatedAtText: getFormattedDate(method.mcreatedAt),
            mcreatedAtTimeText: getFormattedTime(method.mcreatedAt),
            methodName: method.methodName,
            mupdatedAt: getFormattedDate(method.mupdatedAt) + " " + get24HrFormattedTime2(method.mupdatedAt, 0),
            preDoseTitrantVolume_unit: "mL",
            preStirDuration_unit: "seconds",
            reagentAmount_unit: "mmol",
            reagentConcentration_unit: "M",
            reagentMolecularWeight_unit: "g/mol",
            reagentPurity_unit: "%",
            reagentVolume_unit: "mL",
            reagentWeight_unit: "grams",
            sampleAmountValue_unit: byWeight ? "grams" : "mL",
            sampleDensity_unit: "g/cm^3",
            sampleMolecularWeight_unit: "g/mol",
            totalSolutionVolume_unit: "mL"
        }
        return JSON.stringify(header)
    }

    // The 103 rows of the method report. `label` is the row's text before
    // translation, by which the report writer recognises the row; `heading` is
    // what it prints. The labels carry no translatedText: the report is written
    // in the language in force when it is made.
    function getMethodTextObject() {
        // [label, index, value, unitValue, unitIndex, digit, type, yl and yr];
        // null marks a member the row does not have. Rows with a yl also have xr 300.
        var rows = [
            [QT_TR_NOOP("Titrator Model"), 0, "instrumentName", null, null, null, null, null],
            [QT_TR_NOOP("Serial Number"), 0, "mfgSerialNo", null, null, null, null, null],
            [QT_TR_NOOP("Software Rev."), 0, "buildnumber", null, null, null, null, null],
            [QT_TR_NOOP("Titrator Name"), 5, "instrumentName", "", null, null, "long", 246],
            [QT_TR_NOOP("Date"), 6, "currentDateText", "", null, null, "common", 272],
            [QT_TR_NOOP("Time"), 6, "currentTimeText", "", null, null, "common", 272],
            [QT_TR_NOOP("Method Name"), 6, "methodName", "", null, null, "common", 296],
            [QT_TR_NOOP("Method Edited"), 6, "mupdatedAt", "", null, null, null, 322],
            [QT_TR_NOOP("Electrode Type"), 1, "electrodeType", "", null, null, null, 346],
            [QT_TR_NOOP("Electrode Name"), 1, "electrodeName", "", null, null, null, 372],
            [QT_TR_NOOP("Resolution"), 1, "resolution", "", null, null, null, 396],
            [QT_TR_NOOP("Buffer Group"), 1, "bufferGroup", "", null, null, null, 422],
            [QT_TR_NOOP("ISE Type"), 1, "iseType", "", null, null, null, 446],
            [QT_TR_NOOP("Measure Units"), 1, "directMeasureUnit", "", null, null, null, 496],
            [QT_TR_NOOP("Calibrate Log #"), 0, "", "", null, null, "long", 522],
            [QT_TR_NOOP("Calibrate Date"), 6, "lastCalibration", "", null, null, "long", 546],
            [QT_TR_NOOP("Calibrate Time"), 6, "lastCalibration", "", null, null, "long", 546],
            [QT_TR_NOOP("Slope Value"), 0, "Slope Value", "slope_Unit", null, null, "long", 572],
            [QT_TR_NOOP("Offset Value"), 0, "Offset Value", "offset_Unit", null, null, "long", 596],
            [QT_TR_NOOP("Titrant Name"), 2, "titrantName", "", null, null, null, 622],
            [QT_TR_NOOP("Titrant ID"), 2, "titrantID", "", null, null, null, 646],
            [QT_TR_NOOP("Titrant Input M"), 2, "concInputMode", "", null, null, null, 672],
            [QT_TR_NOOP("Conc. Value"), 2, "concInputMode_manualEntry", "concInputMode_Unit", null, 4, null, 672],
            [QT_TR_NOOP("Titrant N Conc."), 2, "nominalConc", "nominalConc_Unit", null, 4, null, 696],
            [QT_TR_NOOP("Titrant A Conc."), 0, "Titrant Actual Concentration", "", null, 4, "long", 722],
            [QT_TR_NOOP("StandardizeDate"), 6, "lastStandardization", "", null, null, "long", 746],
            [QT_TR_NOOP("StandardizeTime"), 6, "lastStandardization", "", null, null, "long", 746],
            [QT_TR_NOOP("Titer Ratio"), 2, "titerRatio", "", null, 3, "long", 772],
            [QT_TR_NOOP("Titrant Conc."), 2, "concInputMode_manualEntry", "concInputMode_Unit", null, 4, "long", 796],
            [QT_TR_NOOP("Titrant In Date"), 6, "titrantinDate", "", null, null, "long", 822],
            [QT_TR_NOOP("Titrant In Time"), 6, "titrantinTime", "", null, null, "long", 822],
            [QT_TR_NOOP("Stdz Technique"), 2, "standTechnique", "", null, null, null, 846],
            [QT_TR_NOOP("Stdz Endpoints"), 2, "noOfEndPoints", "", null, 1, null, 872],
            [QT_TR_NOOP("Stdz EP 1"), 2, "endPointsValues", "", null, 7, null, 896],
            [QT_TR_NOOP("Stdz EP 2"), 2, "endPointsValueSecond", "endPoint_Unit", null, 7, null, 172],
            [QT_TR_NOOP("Stdz ResultUnit"), 2, "resultUnits", "", null, null, null, 198],
            [QT_TR_NOOP("Stdz Rxn Ratio"), 2, "standReactionRatio", "", null, 3, null, 222],
            [QT_TR_NOOP("Standard Name"), 2, "standardName", "", null, null, null, 246],
            [QT_TR_NOOP("Standard Amount"), 2, "standAmount", "", null, 4, null, 272],
            [QT_TR_NOOP("Standard Amount Value"), 2, "standAmount_Value", "standAmount_Unit", null, 4, null, 272],
            [QT_TR_NOOP("Standard MW"), 2, "standMolecularWeight", "standMolecularWeight_Unit", null, 3, null, 296],
            [QT_TR_NOOP("Standard Purity"), 2, "standardPurity", "standardPurity_Unit", null, 1, null, 322],
            [QT_TR_NOOP("Standard Conc."), 2, "standConcentration", "standConcentration_Unit", null, 4, null, 346],
            [QT_TR_NOOP("Titrant MW"), 2, "titrantMolecularWeight", "titrantMolecularWeight_Unit", null, 3, null, 372],
            [QT_TR_NOOP("Titrant Predose"), 2, "preDoseTitrantVolume", "preDoseTitrantVolume_Unit", null, 4, null, 396],
            [QT_TR_NOOP("Titrant Max Vol"), 2, "maxTotalVolume", "maxTotalVolume_Unit", null, 4, null, 422],
            [QT_TR_NOOP("Stdz Control"), 2, "standProcessControl", "", null, null, null, 446],
            [QT_TR_NOOP("DE"), 2, "deltaE", "deltaE_Unit", 6, null, null, 372],
            [QT_TR_NOOP("DVmin"), 2, "deltaVmin", "deltaVmin_Unit", 6, null, null, 446],
            [QT_TR_NOOP("DVmax"), 2, "deltaVmax", "deltaVmax_Unit", 6, null, null, 422],
            [QT_TR_NOOP("dE/dt"), 2, "stablityCriteria", "dEdT_Unit", 6, null, null, 446],
            [QT_TR_NOOP("tmin"), 2, "tMin", "tMin_Unit", null, null, null, 472],
            [QT_TR_NOOP("tmax"), 2, "tMax", "tMax_Unit", null, null, null, 496],
            [QT_TR_NOOP("Threshold"), 2, "threshold", "threshold_Unit", null, null, null, 496],
            [QT_TR_NOOP("Stdz Pre-stir"), 2, "preStirDuration", "preStirDuration_unit", null, 3, null, 472],
            [QT_TR_NOOP("Stdz Stir Speed"), 2, "stirSpeed", "", null, null, null, 496],
            [QT_TR_NOOP("Titration Tech."), 3, "titrationTechnique", "", null, null, "long", 522],
            [QT_TR_NOOP("Titration EP#"), 3, "noOfEndPoints", "", null, null, null, 546],
            [QT_TR_NOOP("Titration EP 1"), 3, "endPointValues", "endPointValues_unit", null, 7, null, 572],
            [QT_TR_NOOP("Titration EP 2"), 3, "endPointValues_Second", "endPointValues_unit", null, 7, null, 596],
            [QT_TR_NOOP("Titration EP 3"), 3, "endPointValues_Third", "endPointValues_unit", null, 7, null, 596],
            [QT_TR_NOOP("Titrate Display"), 3, "displayUnits", "", null, null, null, 622],
            [QT_TR_NOOP("Titration Type"), 3, "titrationType", "", null, null, "long", 646],
            [QT_TR_NOOP("Blank Required"), 3, "blankRequired", "", null, null, null, 672],
            [QT_TR_NOOP("Blank Value"), 6, "blankRequiredValue", "blank_Unit", 6, null, "long", 696],
            [QT_TR_NOOP("Blank In Date"), 6, "mcreatedAtText", "", null, null, "long", 722],
            [QT_TR_NOOP("Blank In Time"), 6, "mcreatedAtTimeText", "", null, null, "long", 722],
            [QT_TR_NOOP("Titration Units"), 3, "resultUnits", "", null, null, null, 746],
            [QT_TR_NOOP("Reaction Ratio"), 3, "reactionRatio", "", null, 3, null, 772],
            [QT_TR_NOOP("Rgnt Rxn Ratio"), 3, "reagentReactionRatio", "", null, 3, null, 796],
            [QT_TR_NOOP("Ttrnt Rxn Ratio"), 3, "titrantReactionRatio", "", null, 3, null, 822],
            [QT_TR_NOOP("Reagent Amount"), 3, "reagentAmount", "", null, null, "long", 846],
            [QT_TR_NOOP("Reagent Amount Value"), 3, "reagentAmountValue", "reagentAmount_unit", null, 4, "long", 846],
            [QT_TR_NOOP("Reagent MW"), 3, "reagentMolecularWeight", "reagentMolecularWeight_unit", null, 3, null, 872],
            [QT_TR_NOOP("Reagent Purity"), 3, "reagentPurity", "reagentPurity_unit", null, 1, null, 896],
            [QT_TR_NOOP("Reagent Weight"), 3, "reagentWeight", "reagentWeight_unit", null, 3, null, 146],
            [QT_TR_NOOP("Reagent Volume"), 3, "reagentVolume", "reagentVolume_unit", null, 3, "long", 172],
            [QT_TR_NOOP("Reagent Conc."), 3, "reagentConcentration", "reagentConcentration_unit", null, 4, "long", 196],
            [QT_TR_NOOP("Sample Amount"), 3, "sampleAmount", "", null, null, "common", 222],
            [QT_TR_NOOP("Sample Amount Value"), 3, "sampleAmountValue", "sampleAmountValue_unit", null, 3, null, 222],
            [QT_TR_NOOP("Sample MW"), 3, "sampleMolecularWeight", "sampleMolecularWeight_unit", null, null, null, 246],
            [QT_TR_NOOP("Sample Density"), 3, "sampleDensity", "sampleDensity_unit", null, 3, null, 272],
            [QT_TR_NOOP("Total Sol. Vol."), 3, "totalSolutionVolume", "totalSolutionVolume_unit", null, 3, null, 296],
            [QT_TR_NOOP("Titrate Predose"), 3, "preDoseTitrantVolume", "preDoseTitrantVolume_unit", null, 3, null, 322],
            [QT_TR_NOOP("Titrate Max Vol"), 3, "maxTotalTitrantVolume", "maxTotalTitrantVolume_unit", null, 3, null, 346],
            [QT_TR_NOOP("Process Control"), 3, "titrationProcessControl", "", null, null, null, 372],
            [QT_TR_NOOP("DE"), 3, "deltaE", "deltaE_Unit", 6, null, null, 572],
            [QT_TR_NOOP("DVmin"), 3, "deltaVmin", "deltaVmin_Unit", 6, null, null, 596],
            [QT_TR_NOOP("DVmax"), 3, "deltaVmax", "deltaVmax_Unit", 6, null, null, 622],
            [QT_TR_NOOP("dE/dt"), 3, "stablityCriteria", "dEdT_Unit", 6, null, null, 646],
            [QT_TR_NOOP("Tmin"), 3, "tMin", "preStirDuration_unit", 6, null, null, 672],
            [QT_TR_NOOP("Tmax"), 3, "tMax", "preStirDuration_unit", 6, null, null, 696],
            [QT_TR_NOOP("Titrate Threshold"), 3, "threshold", "threshold_Unit", 6, null, null, 696],
            [QT_TR_NOOP("Titrate Prestir"), 3, "preStirDuration", "preStirDuration_unit", null, null, null, 422],
            [QT_TR_NOOP("Constant Increment"), 3, "mkaProcessControlConstant", "constantIncrement_unit", null, null, null, 422],
            [QT_TR_NOOP("Measurement Stability"), 3, "mkaProcessControlMeasurement", "measurementstability_unit", null, null, null, 422],
            [QT_TR_NOOP("tmin"), 3, "tMin", "preStirDuration_unit", 6, null, null, 422],
            [QT_TR_NOOP("tmax"), 3, "tMax", "preStirDuration_unit", 6, null, null, 422],
            [QT_TR_NOOP("dVmin"), 3, "deltaVmin", "deltaVmin_Unit", 6, null, null, 596],
            [QT_TR_NOOP("dVmax"), 3, "deltaVmax", "deltaVmax_Unit", 6, null, null, 622],
            [QT_TR_NOOP("Precision Level"), 3, "mkaProcessControlPrecision", "precision_unit", 6, null, null, 422],
            [QT_TR_NOOP("Titration Stir"), 3, "stirSpeed", "", null, null, null, 446],
            [QT_TR_NOOP("Sample ID"), 3, "sampleID", "", 6, null, null, 472]
        ]
        var list = {}
        for (var i = 0; i < rows.length; ++i) {
            var cells = rows[i]
            var row = {}
            if (cells[5] !== null)
                row.digit = cells[5]
            row.heading = qsTr(cells[0])
            row.index = cells[1]
            row.label = cells[0]
            if (cells[6] !== null)
                row.type = cells[6]
            if (cells[4] !== null)
                row.unitIndex = cells[4]
            if (cells[3] !== null)
                row.unitValue = cells[3]
            row.value = cells[2]
            if (cells[7] !== null) {
                row.xr = 300
                row.yl = cells[7]
                row.yr = cells[7]
            }
            list[i + 1] = row
        }
        return JSON.stringify(list)
    }
}
