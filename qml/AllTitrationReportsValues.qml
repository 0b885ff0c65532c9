// Report row builders: the row lists of the detail panes and of the method
// report, the method report's header object with its date and time texts, and
// the report layout row lists of the log reports (the functions ending in Log).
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

    // Report layout row lists of the log reports. As above, every row lists its
    // members in name order, since JSON.stringify keeps the order of adding.

    // Titration parameters of a log report: as the layout document's list,
    // with averaged calibration captions, digits and four sample rows.
    function getValuesObjectTitrationLog() {
        var PDFObject = {
            "1": { heading: qsTr("Titrator Name") + ls.translatedText, index: 5, ttype: "long", type: "long", unitValue: "", value: "instrumentName", xr: 300, yl: 246, yr: 246 },
            "2": { heading: qsTr("Date") + ls.translatedText, index: 6, type: "common", unitValue: "", value: "currentDateText", xr: 300, yl: 272, yr: 272 },
            "3": { heading: qsTr("Time") + ls.translatedText, index: 6, type: "common", unitValue: "", value: "currentTimeText", xr: 300, yl: 272, yr: 272 },
            "4": { heading: qsTr("Method Name") + ls.translatedText, index: 6, ttype: "common", type: "common", unitValue: "", value: "methodName", xr: 300, yl: 296, yr: 296 },
            "5": { heading: qsTr("Sample ID") + ls.translatedText, index: 3, unitValue: "", value: "sampleID", xr: 300, yl: 472, yr: 472 },
            "6": { heading: qsTr("Titrant Name") + ls.translatedText, index: 2, ttype: "common", type: "common", unitValue: "", value: "titrantName", xr: 300, yl: 622, yr: 622 },
            "7": { heading: qsTr("Calibrate Log") + ls.translatedText + " #", index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 522, yr: 522 },
            "8": { heading: qsTr("Calibrate Date") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 546, yr: 546 },
            "9": { heading: qsTr("Calibrate Time") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 546, yr: 546 },
            "10": { heading: qsTr("Avg. Slope Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 572, yr: 572 },
            "11": { heading: qsTr("Avg. Offset Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 596, yr: 596 },
            "12": { heading: qsTr("Titrant A Conc.") + ls.translatedText, index: 0, type: "long", unitValue: "", value: "Titrant Actual Concentration", xr: 300, yl: 722, yr: 722 },
            "13": { heading: qsTr("StandardizeDate") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 746, yr: 746 },
            "14": { heading: qsTr("StandardizeTime") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 746, yr: 746 },
            "15": { digit: 3, heading: qsTr("Titer Ratio") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "titerRatio", xr: 300, yl: 772, yr: 772 },
            "16": { digit: 4, heading: qsTr("Titrant Conc.") + ls.translatedText, index: 2, type: "long", unitValue: "concInputMode_Unit", value: "titrantConcentrationValue", yr: 796 },
            "17": { heading: qsTr("Titrant In Date") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 822, yr: 822 },
            "18": { heading: qsTr("Titrant In Time") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 822, yr: 822 },
            "19": { heading: qsTr("Titration Tech.") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "titrationTechnique", xr: 300, yl: 522, yr: 522 },
            "20": { heading: qsTr("Titration Type") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "titrationType", xr: 300, yl: 646, yr: 646 },
            "21": { digit: 3, heading: qsTr("Blank Value") + ls.translatedText, index: 3, type: "long", unitValue: "blankValue_unit", value: "blankRequiredValue", xr: 300, yl: 696, yr: 696 },
            "22": { heading: qsTr("Blank In Date") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 722, yr: 722 },
            "23": { heading: qsTr("Blank In Time") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 722, yr: 722 },
            "24": { digit: 4, heading: qsTr("Reagent Amount") + ls.translatedText, index: 3, type: "long", unitValue: "reagentAmount_unit", value: "reagentAmountValue", xr: 300, yl: 846, yr: 846 },
            "25": { digit: 3, heading: qsTr("Reagent Volume") + ls.translatedText, index: 3, type: "long", unitValue: "reagentVolume_unit", value: "reagentVolume", xr: 300, yl: 172, yr: 172 },
            "26": { digit: 4, heading: qsTr("Reagent Conc.") + ls.translatedText, index: 3, type: "long", unitValue: "reagentConcentration_unit", value: "reagentConcentration", xr: 300, yl: 196, yr: 196 },
            "27": { digit: 3, heading: qsTr("Sample MW") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "sampleMolecularWeight_unit", value: "sampleMolecularWeight", xr: 300, yl: 396, yr: 396 },
            "28": { heading: qsTr("Sample Amount") + ls.translatedText, index: 3, type: "common", unitValue: "", value: "sampleAmount", xr: 300, yl: 222, yr: 222 },
            "29": { digit: 4, heading: qsTr("Sample Amount Val") + ls.translatedText, index: 3, type: "common", unitValue: "sampleAmountValue_unit", value: "sampleAmountValue", xr: 300, yl: 222, yr: 222 },
            "30": { heading: qsTr("Sample Density") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "sampleDensity_unit", value: "sampleDensity", xl: 23, xr: 300, yl: 222, yr: 222 },
            "31": { heading: qsTr("Titrate Control") + ls.translatedText, index: 3, unitValue: "", value: "titrationProcessControl", xr: 300, yl: 372, yr: 372 },
            "32": { heading: qsTr("Control Setting") + ls.translatedText, index: 3, unitValue: "", value: "titrationProcessControl", xr: 300, yl: 372, yr: 392 }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Titrant parameters of a log report: no end point value rows, averaged
    // calibration captions, the standard amount in two rows, digits.
    function getValuesObjectTitrantLog() {
        var PDFObject = {
            "1": { heading: qsTr("Titrator Name") + ls.translatedText, index: 5, ttype: "long", type: "long", unitValue: "", value: "instrumentName", xr: 300, yl: 246, yr: 246 },
            "2": { heading: qsTr("Method Name") + ls.translatedText, index: 6, ttype: "common", type: "common", unitValue: "", value: "methodName", xr: 300, yl: 296, yr: 296 },
            "3": { heading: qsTr("Titrant Name") + ls.translatedText, index: 2, ttype: "common", type: "common", unitValue: "", value: "titrantName", xr: 300, yl: 622, yr: 622 },
            "4": { heading: qsTr("Titrant ID") + ls.translatedText, index: 2, ttype: "common", type: "common", unitValue: "", value: "titrantID", xr: 300, yl: 646, yr: 646 },
            "5": { heading: qsTr("Calibrate Log") + ls.translatedText + " #", index: 0, ttype: "long", type: "long", unitValue: "", value: "Calibration Log Number", xr: 300, yl: 522, yr: 522 },
            "6": { heading: qsTr("Calibrate Date") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Calibration Date", xr: 300, yl: 546, yr: 546 },
            "7": { heading: qsTr("Calibrate Time") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Calibration Time", xr: 300, yl: 546, yr: 546 },
            "8": { heading: qsTr("Avg. Slope Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Slope Value", xr: 300, yl: 572, yr: 572 },
            "9": { heading: qsTr("Avg. Offset Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Offset Value", xr: 300, yl: 596, yr: 596 },
            "10": { digit: 4, heading: qsTr("Titrant N Conc.") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "nominalConc_Unit", value: "nominalConc", xr: 300, yl: 696, yr: 696 },
            "11": { heading: qsTr("Stdz Technique") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "standTechnique", xr: 300, yl: 846, yr: 846 },
            "12": { heading: qsTr("Stdz Endpoints") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "", value: "noOfEndPoints", xr: 300, yl: 872, yr: 872 },
            "13": { heading: qsTr("Stdz ResultUnit") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "", value: "resultUnits", xr: 300, yl: 198, yr: 198 },
            "14": { digit: 3, heading: qsTr("Stdz Rxn Ratio") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "", value: "standReactionRatio", xr: 300, yl: 222, yr: 222 },
            "15": { heading: qsTr("Standard Name") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "standardName", xr: 300, yl: 246, yr: 246 },
            "16": { digit: 4, heading: qsTr("Standard Amount") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "standAmount", xr: 300, yl: 272, yr: 272 },
            "17": { digit: 4, heading: qsTr("Stand. Amount Value") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "standAmount_Unit", value: "standAmount_Value", xl: 23, xr: 300, yl: 272, yr: 272 },
            "18": { digit: 3, heading: qsTr("Standard MW") + ls.translatedText, index: 2, type: "long", unitValue: "standMolecularWeight_Unit", value: "standMolecularWeight", xr: 300, yl: 296, yr: 296 },
            "19": { digit: 1, heading: qsTr("Standard Purity") + ls.translatedText, index: 2, type: "long", unitValue: "standardPurity_Unit", value: "standardPurity", xr: 300, yl: 322, yr: 322 },
            "20": { digit: 4, heading: qsTr("Standard Conc.") + ls.translatedText, index: 2, ttype: "common", type: "long", unitValue: "standConcentration_Unit", value: "standConcentration", xr: 300, yl: 346, yr: 346 },
            "21": { digit: 3, heading: qsTr("Titrant MW") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "titrantMolecularWeight_Unit", value: "titrantMolecularWeight", xr: 300, yl: 372, yr: 372 },
            "22": { digit: 3, heading: qsTr("Titrant Predose") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "preDoseTitrantVolume_Unit", value: "preDoseTitrantVolume", xr: 300, yl: 396, yr: 396 },
            "23": { digit: 3, heading: qsTr("Titrant Max Vol") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "maxTotalVolume_Unit", value: "maxTotalVolume", xr: 300, yl: 422, yr: 422 },
            "24": { heading: qsTr("Stdz Control") + ls.translatedText, index: 2, ttype: "long", unitValue: "", value: "standProcessControl", xr: 300, yl: 446, yr: 446 }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Captions of the cycle table of a sample titration in a log report.
    function getCycleObjectLog() {
        var PDFObject = {
            "1": { heading: qsTr("Cycle Number") + ls.translatedText },
            "2": { heading: qsTr("Excluded") + ls.translatedText },
            "3": { heading: qsTr("Sample Amount") + ls.translatedText },
            "4": { heading: qsTr("Ragent Amount") + ls.translatedText },
            "5": { heading: qsTr("Sample Conc. 1") + ls.translatedText },
            "6": { heading: qsTr("Sample Conc. 2") + ls.translatedText },
            "7": { heading: qsTr("Sample Conc. 3") + ls.translatedText },
            "8": { heading: qsTr("EP Volume 1") + ls.translatedText },
            "9": { heading: qsTr("EP Volume 2") + ls.translatedText },
            "10": { heading: qsTr("EP Volume 3") + ls.translatedText },
            "11": { heading: qsTr("EP Value 1") + ls.translatedText },
            "12": { heading: qsTr("EP Value 2") + ls.translatedText },
            "13": { heading: qsTr("EP Value 3") + ls.translatedText },
            "14": { heading: qsTr("Temperature") + ls.translatedText },
            "15": { heading: qsTr("Duration (Min)") + ls.translatedText }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Captions of the result summary of a sample titration in a log report.
    function getResultSummaryObjectLog() {
        var PDFObject = {
            "1": { heading: qsTr("Result Summary") + ls.translatedText },
            "2": { heading: qsTr("Average Conc. 1") + ls.translatedText },
            "3": { heading: qsTr("Average Conc. 2") + ls.translatedText },
            "4": { heading: qsTr("Average Conc. 3") + ls.translatedText },
            "5": { heading: qsTr("RSD") + ls.translatedText + "(1)" },
            "6": { heading: qsTr("RSD") + ls.translatedText + "(2)" },
            "7": { heading: qsTr("RSD") + ls.translatedText + "(3)" },
            "8": { heading: qsTr("Temperature") + ls.translatedText },
            "9": { heading: qsTr("Duration") + ls.translatedText + "(" + qsTr("Min") + ls.translatedText + ")" }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Captions of the cycle table of a titrant standardisation in a log
    // report: two titrant concentrations, end point volumes and values.
    function getCycleObjectTitrantLog() {
        var PDFObject = {
            "1": { heading: qsTr("Cycle Number") + ls.translatedText },
            "2": { heading: qsTr("Excluded") + ls.translatedText },
            "3": { heading: qsTr("Standard Amount") + ls.translatedText },
            "4": { heading: qsTr("Titrant Conc. ") + ls.translatedText },
            "5": { heading: qsTr("Titrant Conc. 2") + ls.translatedText },
            "6": { heading: qsTr("EP Volume 1") + ls.translatedText },
            "7": { heading: qsTr("EP Volume 2") + ls.translatedText },
            "8": { heading: qsTr("EP Value 1") + ls.translatedText },
            "9": { heading: qsTr("EP Value 2") + ls.translatedText },
            "10": { heading: qsTr("Temperature") + ls.translatedText },
            "11": { heading: qsTr("Duration") + ls.translatedText + "(" + qsTr("Min") + ls.translatedText + ")" }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Captions of the result summary of a titrant standardisation in a log
    // report: two average concentrations and two RSD values.
    function getResultSummaryObjectTitrantLog() {
        var PDFObject = {
            "1": { heading: qsTr("Average Conc. 1") + ls.translatedText },
            "2": { heading: qsTr("Average Conc. 2") + ls.translatedText },
            "3": { heading: qsTr("RSD 1") + ls.translatedText },
            "4": { heading: qsTr("RSD 2") + ls.translatedText },
            "5": { heading: qsTr("Temperature") + ls.translatedText },
            "6": { heading: qsTr("Duration") + ls.translatedText + "(" + qsTr("Min") + ls.translatedText + ")" },
            "7": { heading: qsTr("Titer Ratio") + ls.translatedText }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Rows of a method report in a log report.
    function getMethodObjectLog() {
        var PDFObject = {
            "1": { heading: qsTr("Titrator Model") + ls.translatedText, index: 0, value: "Instrument Model" },
            "2": { heading: qsTr("Serial Number") + ls.translatedText, index: 0, value: "Instrument Serial Number" },
            "3": { heading: qsTr("Software Rev.") + ls.translatedText, index: 0, value: "Instrument Software Revision" },
            "4": { heading: qsTr("Titrator Name") + ls.translatedText, index: 5, type: "long", unitValue: "", value: "instrumentName", xr: 300, yl: 246, yr: 246 },
            "5": { heading: qsTr("Date") + ls.translatedText, index: 6, type: "common", unitValue: "", value: "currentDateText", xr: 300, yl: 272, yr: 272 },
            "6": { heading: qsTr("Method Name") + ls.translatedText, index: 6, type: "common", unitValue: "", value: "methodName", xr: 300, yl: 296, yr: 296 },
            "7": { heading: qsTr("Method Edited") + ls.translatedText, index: 6, unitValue: "", value: "mupdatedAt", xr: 300, yl: 322, yr: 322 },
            "8": { heading: qsTr("Electrode Type") + ls.translatedText, index: 1, unitValue: "", value: "electrodeType", xr: 300, yl: 346, yr: 346 },
            "9": { heading: qsTr("Electrode Name") + ls.translatedText, index: 1, unitValue: "", value: "electrodeName", xr: 300, yl: 372, yr: 372 },
            "10": { heading: qsTr("Resolution") + ls.translatedText, index: 1, unitValue: "", value: "resolution", xr: 300, yl: 396, yr: 396 },
            "11": { heading: qsTr("Buffer Group") + ls.translatedText, index: 1, unitValue: "", value: "bufferGroup", xr: 300, yl: 422, yr: 422 },
            "12": { heading: qsTr("ISE Type") + ls.translatedText, index: 1, unitValue: "", value: "iseType", xr: 300, yl: 446, yr: 446 },
            "13": { heading: qsTr("Sig. Digits") + ls.translatedText, index: 1, unitValue: "", value: "significantDigits", xr: 300, yl: 472, yr: 472 },
            "14": { heading: qsTr("Measure Units") + ls.translatedText, index: 1, unitValue: "", value: "directMeasureUnit", xr: 300, yl: 496, yr: 496 },
            "15": { heading: qsTr("Calibrate Log") + ls.translatedText + " #", index: 0, type: "long", unitValue: "", value: "Calibration Log Number", xr: 300, yl: 522, yr: 522 },
            "16": { heading: qsTr("Calibrate Date") + ls.translatedText, index: 0, type: "long", unitValue: "", value: "Calibration Date & Time", xr: 300, yl: 546, yr: 546 },
            "17": { heading: qsTr("Calibrate Time") + ls.translatedText, index: 0, type: "long", unitValue: "", value: "Calibration Time", xr: 300, yl: 546, yr: 546 },
            "18": { heading: qsTr("Slope Value") + ls.translatedText, index: 0, type: "long", unitValue: "", value: "Slope Value", xr: 300, yl: 572, yr: 572 },
            "19": { heading: qsTr("Offset Value") + ls.translatedText, index: 0, type: "long", unitValue: "", value: "Offset Value", xr: 300, yl: 596, yr: 596 },
            "20": { heading: qsTr("Titrant Name") + ls.translatedText, index: 2, unitValue: "", value: "titrantName", xr: 300, yl: 622, yr: 622 },
            "21": { heading: qsTr("Titrant ID") + ls.translatedText, index: 2, unitValue: "", value: "titrantID", xr: 300, yl: 646, yr: 646 },
            "22": { heading: qsTr("Titrant Input M") + ls.translatedText, index: 2, unitValue: "", value: "concInputMode", xr: 300, yl: 672, yr: 672 },
            "23": { heading: qsTr("Titrant N Conc.") + ls.translatedText, index: 2, unitValue: "", value: "nominalConc", xr: 300, yl: 696, yr: 696 },
            "24": { heading: qsTr("Titrant A Conc.") + ls.translatedText, index: 0, type: "long", unitValue: "", value: "Titrant Actual Concentration", xr: 300, yl: 722, yr: 722 },
            "25": { heading: qsTr("StandardizeDate") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 746, yr: 746 },
            "26": { heading: qsTr("StandardizeTime") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 746, yr: 746 },
            "27": { heading: qsTr("Titer Ratio") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "titerRatio", xr: 300, yl: 772, yr: 772 },
            "28": { heading: qsTr("Titrant Conc.") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "titrantConcentrationValue", xr: 300, yl: 796, yr: 796 },
            "29": { heading: qsTr("Titrant In Date") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 822, yr: 822 },
            "30": { heading: qsTr("Titrant In Time") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 822, yr: 822 },
            "31": { heading: qsTr("Stdz Technique") + ls.translatedText, index: 2, unitValue: "", value: "standTechnique", xr: 300, yl: 846, yr: 846 },
            "32": { heading: qsTr("Stdz Endpoints") + ls.translatedText, index: 2, unitValue: "", value: "noOfEndPoints", xr: 300, yl: 872, yr: 872 },
            "33": { heading: qsTr("Stdz EP 1") + ls.translatedText, index: 2, unitValue: "", value: "endPointsValues", xr: 300, yl: 896, yr: 896 },
            "34": { heading: qsTr("Stdz EP 2") + ls.translatedText, index: 2, unitValue: "", value: "endPointsValueSecond", xr: 300, yl: 172, yr: 172 },
            "35": { heading: qsTr("Stdz ResultUnit") + ls.translatedText, index: 2, unitValue: "", value: "resultUnits", xr: 300, yl: 198, yr: 198 },
            "36": { heading: qsTr("Stdz Rxn Ratio") + ls.translatedText, index: 2, unitValue: "", value: "standReactionRatio", xr: 300, yl: 222, yr: 222 },
            "37": { heading: qsTr("Standard Name") + ls.translatedText, index: 2, unitValue: "", value: "standardName", xr: 300, yl: 246, yr: 246 },
            "38": { heading: qsTr("Standard Amount") + ls.translatedText, index: 2, unitValue: "", value: "standAmount_Value", xr: 300, yl: 272, yr: 272 },
            "39": { heading: qsTr("Standard MW") + ls.translatedText, index: 2, unitValue: "", value: "standMolecularWeight", xr: 300, yl: 296, yr: 296 },
            "40": { heading: qsTr("Standard Purity") + ls.translatedText, index: 2, unitValue: "", value: "standardPurity", xr: 300, yl: 322, yr: 322 },
            "41": { heading: qsTr("Standard Conc.") + ls.translatedText, index: 2, unitValue: "", value: "standConcentration", xr: 300, yl: 346, yr: 346 },
            "42": { heading: qsTr("Titrant MW") + ls.translatedText, index: 2, unitValue: "", value: "titrantMolecularWeight", xr: 300, yl: 372, yr: 372 },
            "43": { heading: qsTr("Titrant Predose") + ls.translatedText, index: 2, unitValue: "", value: "preDoseTitrantVolume", xr: 300, yl: 396, yr: 396 },
            "44": { heading: qsTr("Titrant Max Vol") + ls.translatedText, index: 2, unitValue: "", value: "maxTotalVolume", xr: 300, yl: 422, yr: 422 },
            "45": { heading: qsTr("Stdz Control") + ls.translatedText, index: 2, unitValue: "", value: "standProcessControl", xr: 300, yl: 446, yr: 446 },
            "46": { heading: qsTr("Stdz Pre") + ls.translatedText + "-" + qsTr("stir") + ls.translatedText, index: 2, unitValue: "", value: "preStirDuration", xr: 300, yl: 472, yr: 472 },
            "47": { heading: qsTr("Stdz Stir Speed") + ls.translatedText, index: 2, unitValue: "", value: "stirSpeed", xr: 300, yl: 496, yr: 496 },
            "48": { heading: qsTr("Titration Tech.") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "titrationTechnique", xr: 300, yl: 522, yr: 522 },
            "49": { heading: qsTr("Titration EP") + ls.translatedText + "#", index: 3, unitValue: "", value: "noOfEndPoints", xr: 300, yl: 546, yr: 546 },
            "50": { heading: qsTr("Titration EP 1") + ls.translatedText, index: 3, unitValue: "", value: "endPointValues", xr: 300, yl: 572, yr: 572 },
            "51": { heading: qsTr("Titration EP 2") + ls.translatedText, index: 3, unitValue: "", value: "endPointValues_Second", xr: 300, yl: 596, yr: 596 },
            "52": { heading: qsTr("Titrate Display") + ls.translatedText, index: 3, unitValue: "", value: "displayUnits", xr: 300, yl: 622, yr: 622 },
            "53": { heading: qsTr("Titration Type") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "titrationType", xr: 300, yl: 646, yr: 646 },
            "54": { heading: qsTr("Blank Required") + ls.translatedText, index: 3, unitValue: "", value: "blankRequired", xr: 300, yl: 672, yr: 672 },
            "55": { heading: qsTr("Blank Value") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "blankRequiredValue", xr: 300, yl: 696, yr: 696 },
            "56": { heading: qsTr("Blank In Date") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 722, yr: 722 },
            "57": { heading: qsTr("Blank In Time") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 722, yr: 722 },
            "58": { heading: qsTr("Titration Units") + ls.translatedText, index: 3, unitValue: "", value: "resultUnits", xr: 300, yl: 746, yr: 746 },
            "59": { heading: qsTr("Reaction Ratio") + ls.translatedText, index: 3, unitValue: "", value: "reactionRatio", xr: 300, yl: 772, yr: 772 },
            "60": { heading: qsTr("Rgnt Rxn Ratio") + ls.translatedText, index: 3, unitValue: "", value: "reagentReactionRatio", xr: 300, yl: 796, yr: 796 },
            "61": { heading: qsTr("Ttrnt Rxn Ratio") + ls.translatedText, index: 3, unitValue: "", value: "titrantReactionRatio", xr: 300, yl: 822, yr: 822 },
            "62": { heading: qsTr("Reagent Amount") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "reagentAmountValue", xr: 300, yl: 846, yr: 846 },
            "63": { heading: qsTr("Reagent MW") + ls.translatedText, index: 3, unitValue: "", value: "reagentMolecularWeight", xr: 300, yl: 872, yr: 872 },
            "64": { heading: qsTr("Reagent Purity") + ls.translatedText, index: 3, unitValue: "", value: "reagentPurity", xr: 300, yl: 896, yr: 896 },
            "65": { heading: qsTr("Reagent Weight") + ls.translatedText, index: 3, unitValue: "", value: "reagentWeight", xr: 300, yl: 146, yr: 146 },
            "66": { heading: qsTr("Reagent Volume") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "reagentVolume", xr: 300, yl: 172, yr: 172 },
            "67": { heading: qsTr("Reagent Conc.") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "reagentConcentration", xr: 300, yl: 196, yr: 196 },
            "68": { heading: qsTr("Sample Amount") + ls.translatedText, index: 3, type: "common", unitValue: "", value: "sampleAmountValue", xr: 300, yl: 222, yr: 222 },
            "69": { heading: qsTr("Sample MW") + ls.translatedText, index: 3, unitValue: "", value: "sampleMolecularWeight", xr: 300, yl: 246, yr: 246 },
            "70": { heading: qsTr("Sample Density") + ls.translatedText, index: 3, unitValue: "", value: "sampleDensity", xr: 300, yl: 272, yr: 272 },
            "71": { heading: qsTr("Total Sol. Vol.") + ls.translatedText, index: 3, unitValue: "", value: "totalSolutionVolume", xr: 300, yl: 296, yr: 296 },
            "72": { heading: qsTr("Titrate Predose") + ls.translatedText, index: 3, unitValue: "", value: "preDoseTitrantVolume", xr: 300, yl: 322, yr: 322 },
            "73": { heading: qsTr("Titrate Max Vol") + ls.translatedText, index: 3, unitValue: "", value: "maxTotalTitrantVolume", xr: 300, yl: 346, yr: 346 },
            "74": { heading: qsTr("Titrate Control") + ls.translatedText, index: 3, unitValue: "", value: "titrationProcessControl", xr: 300, yl: 372, yr: 372 },
            "75": { heading: qsTr("Control Setting") + ls.translatedText, index: 3, unitValue: "", value: "Custom Process Control Settings", xr: 300, yl: 396, yr: 396 },
            "76": { heading: qsTr("Titrate Prestir") + ls.translatedText, index: 3, unitValue: "", value: "preStirDuration", xr: 300, yl: 422, yr: 422 },
            "77": { heading: qsTr("Titration Stir") + ls.translatedText, index: 3, unitValue: "", value: "stirSpeed", xr: 300, yl: 446, yr: 446 },
            "78": { heading: qsTr("Sample ID") + ls.translatedText, index: 3, unitValue: "", value: "sampleID", xr: 300, yl: 472, yr: 472 },
            "79": { heading: qsTr("Auto Print") + ls.translatedText, index: 0, unitValue: "", value: "Auto Print", xr: 300, yl: 496, yr: 496 }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Rows of the long titration report in a log report.
    function getLongTitrationPDFValuesLog() {
        var PDFObject = {
            "1": { heading: qsTr("Instrument Name") + ls.translatedText, index: 5, unitIndex: 5, unitValue: "", value: "instrumentName", xl: 23, xr: 300, yl: 246, yr: 246 },
            "2": { heading: qsTr("Date") + ls.translatedText + " & " + qsTr("Time") + ls.translatedText, index: 6, unitIndex: 6, unitValue: "", value: "currentDate", xl: 23, xr: 300, yl: 272, yr: 272 },
            "3": { heading: qsTr("Method Name") + ls.translatedText, index: 6, unitIndex: 6, unitValue: "", value: "methodName", xl: 23, xr: 300, yl: 296, yr: 296 },
            "4": { heading: qsTr("Sample ID") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "sampleID", xl: 23, xr: 300, yl: 472, yr: 472 },
            "5": { heading: qsTr("Titrant Name") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "titrantName", xl: 23, xr: 300, yl: 622, yr: 622 },
            "6": { heading: qsTr("Calibration Log Number") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Calibration Log Number", xl: 23, xr: 300, yl: 522, yr: 522 },
            "7": { heading: qsTr("Calibration Date") + ls.translatedText + " & " + qsTr("Time") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Calibration Date & Time", xl: 23, xr: 300, yl: 546, yr: 546 },
            "8": { heading: qsTr("Average Slope Value") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Slope Value", xl: 23, xr: 300, yl: 572, yr: 572 },
            "9": { heading: qsTr("Average Offset Value") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Offset Value", xl: 23, xr: 300, yl: 596, yr: 596 },
            "10": { heading: qsTr("Titrant Actual Concentration") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "titrantConcentration", xl: 23, xr: 300, yl: 722, yr: 722 },
            "11": { heading: qsTr("Titrant Standardization Date") + ls.translatedText + " & " + qsTr("Time") + ls.translatedText, index: 6, unitIndex: 6, unitValue: "", value: "mcreatedAt", xl: 23, xr: 300, yl: 746, yr: 746 },
            "12": { digit: 3, heading: qsTr("Titer Ratio") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "titerRatio", xl: 23, xr: 300, yl: 772, yr: 772 },
            "13": { digit: 4, heading: qsTr("Titrant Concentration") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "concInputMode_Unit", value: "titrantConcentrationValue", xl: 23, xr: 300, yl: 796, yr: 796 },
            "14": { heading: qsTr("Titrant Input Date") + ls.translatedText + " & " + qsTr("Time") + ls.translatedText, index: 6, unitIndex: 6, unitValue: "", value: "mcreatedAt", xl: 23, xr: 300, yl: 822, yr: 822 },
            "15": { heading: qsTr("Titration Technique") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "titrationTechnique", xl: 23, xr: 300, yl: 522, yr: 522 },
            "16": { heading: qsTr("Titration Type") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "titrationType", xl: 23, xr: 300, yl: 646, yr: 646 },
            "17": { digit: 3, heading: qsTr("Blank Value") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "blankValue_unit", value: "blankRequiredValue", xl: 23, xr: 300, yl: 696, yr: 696 },
            "18": { heading: qsTr("Blank Input Date Time") + ls.translatedText, index: 6, unitIndex: 6, unitValue: "", value: "mcreatedAt", xl: 23, xr: 300, yl: 722, yr: 722 },
            "19": { digit: 4, heading: qsTr("Reagent Amount") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "reagentAmount_unit", value: "reagentAmountValue", xl: 23, xr: 300, yl: 846, yr: 846 },
            "20": { digit: 3, heading: qsTr("Reagent Volume") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "reagentVolume_unit", value: "reagentVolume", xl: 23, xr: 300, yl: 172, yr: 172 },
            "21": { digit: 4, heading: qsTr("Reagent Concentration") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "reagentConcentration_unit", value: "reagentConcentration", xl: 23, xr: 300, yl: 196, yr: 196 },
            "22": { digit: 3, heading: qsTr("Sample Molecular Weight") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "sampleMolecularWeight_unit", value: "sampleMolecularWeight", xr: 300, yl: 396, yr: 396 },
            "23": { heading: qsTr("Sample Amount") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "sampleAmount", xl: 23, xr: 300, yl: 222, yr: 222 },
            "24": { digit: 4, heading: qsTr("Sample Amount Value") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "sampleAmountValue_unit", value: "sampleAmountValue", xl: 23, xr: 300, yl: 222, yr: 222 },
            "25": { digit: 3, heading: qsTr("Sample Density") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "sampleDensity_unit", value: "sampleDensity", xl: 23, xr: 300, yl: 222, yr: 222 },
            "26": { heading: qsTr("Titration Process Control") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "titrationProcessControl", xl: 23, xr: 300, yl: 372, yr: 372 },
            "27": { heading: qsTr("User Defined Process Control") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "titrationProcessControl", xl: 23, xr: 300, yl: 396, yr: 396 },
            "100": { heading: qsTr("Cycle Number") + ls.translatedText, index: 7, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 196, yr: 196 },
            "101": { heading: qsTr("Excluded") + ls.translatedText, index: 7, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 196, yr: 196 },
            "102": { heading: qsTr("Reagent Amount") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "reagentAmount_unit", value: "reagentAmountValue", xl: 23, xr: 300, yl: 846, yr: 846 },
            "103": { digit: 4, heading: qsTr("Sample Amount") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "sampleAmountValue_unit", value: "sampleAmountValue", xl: 23, xr: 300, yl: 222, yr: 222 },
            "104": { heading: qsTr("Sample Concentration") + ls.translatedText + "(1)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 246, yr: 246 },
            "105": { heading: qsTr("Sample Concentration") + ls.translatedText + "(2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 272, yr: 272 },
            "106": { heading: qsTr("Sample Concentration") + ls.translatedText + "(3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 296, yr: 296 },
            "107": { heading: qsTr("End Point Volume") + ls.translatedText + "(1)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 322, yr: 322 },
            "108": { heading: qsTr("End Point Volume") + ls.translatedText + "(2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 346, yr: 346 },
            "109": { heading: qsTr("End Point Volume") + ls.translatedText + "(3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 372, yr: 372 },
            "110": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + "(1)", index: 3, unitIndex: 6, unitValue: "endPointValues_unit", value: "endPointValues", xl: 23, xr: 300, yl: 396, yr: 396 },
            "111": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + "(2)", index: 3, unitIndex: 6, unitValue: "endPointValues_unit", value: "endPointValues_Second", xl: 23, xr: 300, yl: 422, yr: 422 },
            "112": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + "(3)", index: 3, unitIndex: 6, unitValue: "endPointValues_unit", value: "endPointValues_Third", xl: 23, xr: 300, yl: 446, yr: 446 },
            "113": { heading: qsTr("Temperature") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "114": { heading: qsTr("Titration Duration") + ls.translatedText + " (" + qsTr("Minutes") + ls.translatedText + ")", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "200": { heading: qsTr("Average Sample Concentration") + ls.translatedText + "(1)", index: 7, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 222, yr: 222 },
            "201": { heading: qsTr("Average Sample Concentration") + ls.translatedText + "(2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 246, yr: 246 },
            "202": { heading: qsTr("Average Sample Concentration") + ls.translatedText + "(3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 272, yr: 272 },
            "203": { heading: qsTr("RSD") + ls.translatedText + "(1)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 296, yr: 296 },
            "204": { heading: qsTr("RSD") + ls.translatedText + "(2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 322, yr: 322 },
            "205": { heading: qsTr("RSD") + ls.translatedText + "(3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 346, yr: 346 },
            "206": { heading: qsTr("Temperature") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 372, yr: 372 },
            "207": { heading: qsTr("Titration Duration") + ls.translatedText + "(" + qsTr("Minutes") + ls.translatedText + ")", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Rows of the long standardisation report in a log report.
    function getStandardizationLongReportLog() {
        var PDFObject = {
            "1": { heading: qsTr("Instrument Name") + ls.translatedText, index: 5, unitIndex: 5, unitValue: "", value: "instrumentName", xl: 23, xr: 300, yl: 246, yr: 246 },
            "2": { heading: qsTr("Method Name") + ls.translatedText, index: 6, unitIndex: 6, unitValue: "", value: "methodName", xl: 23, xr: 300, yl: 296, yr: 296 },
            "3": { heading: qsTr("Titrant Name") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "titrantName", xl: 23, xr: 300, yl: 622, yr: 622 },
            "4": { heading: qsTr("Titrant ID") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "titrantID", xl: 23, xr: 300, yl: 646, yr: 646 },
            "5": { heading: qsTr("Calibration Log Number") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Calibration Log Number", xl: 23, xr: 300, yl: 522, yr: 522 },
            "6": { heading: qsTr("Calibration Date") + ls.translatedText + " & " + qsTr("Time") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Calibration Date & Time", xl: 23, xr: 300, yl: 546, yr: 546 },
            "7": { heading: qsTr("Average Slope Value") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Slope Value", xl: 23, xr: 300, yl: 572, yr: 572 },
            "8": { heading: qsTr("Average Offset Value") + ls.translatedText, index: 0, unitIndex: 6, unitValue: "", value: "Offset Value", xl: 23, xr: 300, yl: 596, yr: 596 },
            "9": { digit: 4, heading: qsTr("Titrant Nominal Concentration") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "nominalConc_Unit", value: "nominalConc", xl: 23, xr: 300, yl: 696, yr: 696 },
            "10": { heading: qsTr("Standardization Technique") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "standTechnique", xl: 23, xr: 300, yl: 846, yr: 846 },
            "11": { digit: 1, heading: qsTr("Standardization Number of Endpoints") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "noOfEndPoints", xl: 23, xr: 300, yl: 872, yr: 872 },
            "12": { heading: qsTr("Standardization Result Units") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "resultUnits", xl: 23, xr: 300, yl: 198, yr: 198 },
            "13": { digit: 3, heading: qsTr("Standardization Reaction Ratio") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "standReactionRatio", xl: 23, xr: 300, yl: 222, yr: 222 },
            "14": { heading: qsTr("Standard Name") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "standardName", xl: 23, xr: 300, yl: 246, yr: 246 },
            "15": { digit: 4, heading: qsTr("Standard Amount") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "", value: "standAmount", xl: 23, xr: 300, yl: 272, yr: 272 },
            "16": { digit: 4, heading: qsTr("Standard Amount Value") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "standAmount_Unit", value: "standAmount_Value", xl: 23, xr: 300, yl: 272, yr: 272 },
            "17": { digit: 3, heading: qsTr("Standard Molecular Weight") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "standMolecularWeight_Unit", value: "standMolecularWeight", xl: 23, xr: 300, yl: 296, yr: 296 },
            "18": { digit: 1, heading: qsTr("Standard Purity") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "standardPurity_Unit", value: "standardPurity", xl: 23, xr: 300, yl: 322, yr: 322 },
            "19": { digit: 4, heading: qsTr("Standard Concentration") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "standConcentration_Unit", value: "standConcentration", xl: 23, xr: 300, yl: 346, yr: 346 },
            "20": { digit: 3, heading: qsTr("Titrant Molecular Weight") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "titrantMolecularWeight_Unit", value: "titrantMolecularWeight", xl: 23, xr: 300, yl: 372, yr: 372 },
            "21": { digit: 3, heading: qsTr("Titrant Pre") + ls.translatedText + "-" + qsTr("dose Volume") + ls.translatedText + "(" + qsTr("Standardization") + ls.translatedText + ")", index: 2, unitIndex: 6, unitValue: "preDoseTitrantVolume_Unit", value: "preDoseTitrantVolume", xl: 23, xr: 300, yl: 396, yr: 396 },
            "22": { digit: 3, heading: qsTr("Titrant Max Total Volume") + ls.translatedText + "(" + qsTr("Standardization") + ls.translatedText + ")", index: 2, unitIndex: 2, unitValue: "maxTotalVolume_Unit", value: "maxTotalVolume", xl: 23, xr: 300, yl: 422, yr: 422 },
            "23": { heading: qsTr("Standardization Process Control") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "standProcessControl", xl: 23, xr: 300, yl: 446, yr: 446 },
            "100": { heading: qsTr("Cycle Number") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 },
            "101": { heading: qsTr("Excluded") + ls.translatedText, index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 },
            "102": { heading: qsTr("Standard Amount") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "", value: "", xl: 0, xr: 300, yl: 422, yr: 422 },
            "103": { heading: qsTr("Actual Titrant Concentration") + ls.translatedText, index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "104": { heading: qsTr("End Point Volume") + ls.translatedText + " (1)", index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "105": { heading: qsTr("End Point Volume") + ls.translatedText + " (2)", index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "106": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + " (1)", index: 2, unitIndex: 2, unitValue: "endPoint_Unit", value: "endPointsValues", xl: 23, xr: 300, yl: 896, yr: 896 },
            "107": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + " (2)", index: 2, unitIndex: 2, unitValue: "endPoint_Unit", value: "", xl: 23, xr: 300, yl: 172, yr: 172 },
            "108": { heading: qsTr("Temperature") + ls.translatedText, index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "109": { heading: qsTr("Standardization Duration") + ls.translatedText + "(" + qsTr("Minutes") + ls.translatedText + ")", index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "200": { heading: qsTr("Average Titrant Concentration") + ls.translatedText + "(1)", index: 7, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 222, yr: 222 },
            "201": { heading: qsTr("Average Titrant Concentration") + ls.translatedText + "(2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 246, yr: 246 },
            "202": { heading: qsTr("Average Titrant Concentration") + ls.translatedText + "(3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 272, yr: 272 },
            "203": { heading: qsTr("RSD") + ls.translatedText + "(1)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 296, yr: 296 },
            "204": { heading: qsTr("RSD") + ls.translatedText + "(2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 322, yr: 322 },
            "205": { heading: qsTr("RSD") + ls.translatedText + "(3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 346, yr: 346 },
            "206": { heading: qsTr("Average Temperature") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 372, yr: 372 },
            "207": { heading: qsTr("Titration Duration") + ls.translatedText + "(" + qsTr("Minutes") + ls.translatedText + ")", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 },
            "208": { heading: qsTr("Titer Ratio") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 }
        }
        return JSON.stringify(PDFObject).toString()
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
