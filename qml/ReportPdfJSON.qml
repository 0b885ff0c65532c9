// Report layout builders: each function returns the JSON text of one row list
// (keys from 1, and for the long reports further blocks from 100 and 200) whose
// rows carry a translated heading, the field and unit keys, the source record
// and layout numbers. JSON.stringify writes members in the order they were
// added, so every row lists its members in name order.
import QtQuick 2.4
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.0
import "./Background"
import "./Buttons"
import "./CustomComponents"

MainContenBackground {
    id: reportValues

    // Parameters of a titration report: header, calibration, titrant and titration rows.
    function getValuesObjectTitration() {
        var PDFObject = {
            "1": { heading: qsTr("Titrator Name") + ls.translatedText, index: 5, ttype: "long", type: "long", unitValue: "", value: "instrumentName", xr: 300, yl: 246, yr: 246 },
            "2": { heading: qsTr("Date") + ls.translatedText, index: 6, type: "common", unitValue: "", value: "currentDateText", xr: 300, yl: 272, yr: 272 },
            "3": { heading: qsTr("Time") + ls.translatedText, index: 6, type: "common", unitValue: "", value: "currentTimeText", xr: 300, yl: 272, yr: 272 },
            "4": { heading: qsTr("Method Name") + ls.translatedText, index: 6, ttype: "common", type: "common", unitValue: "", value: "methodName", xr: 300, yl: 296, yr: 296 },
            "5": { heading: qsTr("Sample ID") + ls.translatedText, index: 3, unitValue: "", value: "sampleIDValue", xr: 300, yl: 472, yr: 472 },
            "6": { heading: qsTr("Titrant Name") + ls.translatedText, index: 2, ttype: "common", type: "common", unitValue: "", value: "titrantName", xr: 300, yl: 622, yr: 622 },
            "7": { heading: qsTr("Calibrate Log") + ls.translatedText + " #", index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 522, yr: 522 },
            "8": { heading: qsTr("Calibrate Date") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 546, yr: 546 },
            "9": { heading: qsTr("Calibrate Time") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 546, yr: 546 },
            "10": { heading: qsTr("Slope Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 572, yr: 572 },
            "11": { heading: qsTr("Offset Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", xr: 300, yl: 596, yr: 596 },
            "12": { heading: qsTr("Titrant A Conc.") + ls.translatedText, index: 0, type: "long", unitValue: "", value: "Titrant Actual Concentration", xr: 300, yl: 722, yr: 722 },
            "13": { heading: qsTr("StandardizeDate") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 746, yr: 746 },
            "14": { heading: qsTr("StandardizeTime") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 746, yr: 746 },
            "15": { heading: qsTr("Titer Ratio") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "titerRatio", xr: 300, yl: 772, yr: 772 },
            "16": { heading: qsTr("Titrant Conc.") + ls.translatedText, index: 2, type: "long", unitValue: "titrantConcentration", value: "titrantConcentrationValue", xr: 300, yl: 796, yr: 796 },
            "17": { heading: qsTr("Titrant In Date") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 822, yr: 822 },
            "18": { heading: qsTr("Titrant In Time") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 822, yr: 822 },
            "19": { heading: qsTr("Titration Tech.") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "titrationTechnique", xr: 300, yl: 522, yr: 522 },
            "20": { heading: qsTr("Titration Type") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "titrationType", xr: 300, yl: 646, yr: 646 },
            "21": { heading: qsTr("Blank Value") + ls.translatedText, index: 3, type: "long", unitValue: "", value: "blankRequiredValue", xr: 300, yl: 696, yr: 696 },
            "22": { heading: qsTr("Blank In Date") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtText", xr: 300, yl: 722, yr: 722 },
            "23": { heading: qsTr("Blank In Time") + ls.translatedText, index: 6, type: "long", unitValue: "", value: "mcreatedAtTimeText", xr: 300, yl: 722, yr: 722 },
            "24": { heading: qsTr("Reagent Amount") + ls.translatedText, index: 3, type: "long", unitValue: "reagentAmount_unit", value: "reagentAmountValue", xr: 300, yl: 846, yr: 846 },
            "25": { heading: qsTr("Reagent Volume") + ls.translatedText, index: 3, type: "long", unitValue: "reagentVolume_unit", value: "reagentVolume", xr: 300, yl: 172, yr: 172 },
            "26": { heading: qsTr("Reagent Conc.") + ls.translatedText, index: 3, type: "long", unitValue: "reagentConcentration_unit", value: "reagentConcentration", xr: 300, yl: 196, yr: 196 },
            "27": { heading: qsTr("Sample Amount") + ls.translatedText, index: 3, type: "common", unitValue: "sampleAmountValue_unit", value: "sampleAmountValue", xr: 300, yl: 222, yr: 222 },
            "28": { heading: qsTr("Titrate Control") + ls.translatedText, index: 3, unitValue: "", value: "titrationProcessControl", xr: 300, yl: 372, yr: 372 },
            "29": { heading: qsTr("Control Setting") + ls.translatedText, index: 3, unitValue: "", value: "titrationProcessControl", xr: 300, yl: 372, yr: 392 }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Parameters of a titrant report: header, calibration and standardisation rows.
    function getValuesObjectTitrant() {
        var PDFObject = {
            "1": { heading: qsTr("Titrator Name") + ls.translatedText, index: 5, ttype: "long", type: "long", unitValue: "", value: "instrumentName", xr: 300, yl: 246, yr: 246 },
            "2": { heading: qsTr("Method Name") + ls.translatedText, index: 6, ttype: "common", type: "common", unitValue: "", value: "methodName", xr: 300, yl: 296, yr: 296 },
            "3": { heading: qsTr("Titrant Name") + ls.translatedText, index: 2, ttype: "common", type: "common", unitValue: "", value: "titrantName", xr: 300, yl: 622, yr: 622 },
            "4": { heading: qsTr("Titrant ID") + ls.translatedText, index: 2, ttype: "common", type: "common", unitValue: "", value: "titrantID", xr: 300, yl: 646, yr: 646 },
            "5": { heading: qsTr("Calibrate Log") + ls.translatedText + " #", index: 0, ttype: "long", type: "long", unitValue: "", value: "Calibration Log Number", xr: 300, yl: 522, yr: 522 },
            "6": { heading: qsTr("Calibrate Date") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Calibration Date", xr: 300, yl: 546, yr: 546 },
            "7": { heading: qsTr("Calibrate Time") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Calibration Time", xr: 300, yl: 546, yr: 546 },
            "8": { heading: qsTr("Slope Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Slope Value", xr: 300, yl: 572, yr: 572 },
            "9": { heading: qsTr("Offset Value") + ls.translatedText, index: 0, ttype: "long", type: "long", unitValue: "", value: "Offset Value", xr: 300, yl: 596, yr: 596 },
            "10": { heading: qsTr("Titrant N Conc.") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "nominalConc_Unit", value: "nominalConc", xr: 300, yl: 696, yr: 696 },
            "11": { heading: qsTr("Stdz Technique") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "standTechnique", xr: 300, yl: 846, yr: 846 },
            "12": { heading: qsTr("Stdz Endpoints") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "", value: "noOfEndPoints", xr: 300, yl: 872, yr: 872 },
            "13": { heading: qsTr("Stdz EP 1") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "endPoint_Unit", value: "endPointsValues", xr: 300, yl: 896, yr: 896 },
            "14": { heading: qsTr("Stdz EP 4") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "endPoint_Unit", value: "endPointsValueSecond", xr: 300, yl: 896, yr: 896 },
            "15": { heading: qsTr("Stdz ResultUnit") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "", value: "resultUnits", xr: 300, yl: 198, yr: 198 },
            "16": { heading: qsTr("Stdz Rxn Ratio") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "", value: "standReactionRatio", xr: 300, yl: 222, yr: 222 },
            "17": { heading: qsTr("Standard Name") + ls.translatedText, index: 2, type: "long", unitValue: "", value: "standardName", xr: 300, yl: 246, yr: 246 },
            "18": { heading: qsTr("Standard Amount") + ls.translatedText, index: 2, type: "long", unitValue: "standAmount_Unit", value: "standAmount_Value", xr: 300, yl: 272, yr: 272 },
            "19": { heading: qsTr("Standard MW") + ls.translatedText, index: 2, type: "long", unitValue: "standMolecularWeight_Unit", value: "standMolecularWeight", xr: 300, yl: 296, yr: 296 },
            "20": { heading: qsTr("Standard Purity") + ls.translatedText, index: 2, type: "long", unitValue: "standardPurity_Unit", value: "standardPurity", xr: 300, yl: 322, yr: 322 },
            "21": { heading: qsTr("Standard Conc.") + ls.translatedText, index: 2, ttype: "common", type: "long", unitValue: "standConcentration_Unit", value: "standConcentration", xr: 300, yl: 346, yr: 346 },
            "22": { heading: qsTr("Titrant MW") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "titrantMolecularWeight_Unit", value: "titrantMolecularWeight", xr: 300, yl: 372, yr: 372 },
            "23": { heading: qsTr("Titrant Predose") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "preDoseTitrantVolume_Unit", value: "preDoseTitrantVolume", xr: 300, yl: 396, yr: 396 },
            "24": { heading: qsTr("Titrant Max Vol") + ls.translatedText, index: 2, ttype: "long", type: "long", unitValue: "maxTotalVolume_Unit", value: "maxTotalVolume", xr: 300, yl: 422, yr: 422 },
            "25": { heading: qsTr("Stdz Control") + ls.translatedText, index: 2, ttype: "long", unitValue: "", value: "standProcessControl", xr: 300, yl: 446, yr: 446 }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Captions of the cycle table of a sample titration.
    function getCycleObject() {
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
            "15": { heading: qsTr("Duration") + ls.translatedText + "(" + qsTr("Min") + ls.translatedText + ")" }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Captions of the result summary of a sample titration.
    function getResultSummaryObject() {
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

    // Captions of the cycle table of a titrant standardisation.
    function getCycleObjectTitrant() {
        var PDFObject = {
            "1": { heading: qsTr("Cycle Number") + ls.translatedText },
            "2": { heading: qsTr("Excluded") + ls.translatedText },
            "3": { heading: qsTr("Standard Amount") + ls.translatedText },
            "4": { heading: qsTr("Titrant Conc. ") + ls.translatedText },
            "5": { heading: qsTr("EP Volume") + ls.translatedText },
            "6": { heading: qsTr("EP Value") + ls.translatedText },
            "7": { heading: qsTr("Temperature") + ls.translatedText },
            "8": { heading: qsTr("Duration") + ls.translatedText + "(" + qsTr("Min") + ls.translatedText + ")" }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Captions of the result summary of a titrant standardisation.
    function getResultSummaryObjectTitrant() {
        var PDFObject = {
            "1": { heading: qsTr("Average Conc. ") + ls.translatedText },
            "2": { heading: qsTr("RSD") + ls.translatedText },
            "3": { heading: qsTr("Temperature") + ls.translatedText },
            "4": { heading: qsTr("Duration") + ls.translatedText + "(" + qsTr("Min") + ls.translatedText + ")" },
            "5": { heading: qsTr("Titer Ratio") + ls.translatedText }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Rows of a method report, from the instrument to the titration settings.
    function getMethodObject() {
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
            "49": { heading: qsTr("Titration EP") + ls.translatedText + " #", index: 3, unitValue: "", value: "noOfEndPoints", xr: 300, yl: 546, yr: 546 },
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

    // Rows of the long titration report: parameters from key 1, cycle
    // table columns from key 100, result summary from key 200.
    function getLongTitrationPDFValues() {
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
            "104": { heading: qsTr("Sample Concentration") + ls.translatedText + " (1)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 246, yr: 246 },
            "105": { heading: qsTr("Sample Concentration") + ls.translatedText + " (2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 272, yr: 272 },
            "106": { heading: qsTr("Sample Concentration") + ls.translatedText + " (3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 296, yr: 296 },
            "107": { heading: qsTr("End Point Volume") + ls.translatedText + " (1)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 322, yr: 322 },
            "108": { heading: qsTr("End Point Volume") + ls.translatedText + " (2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 346, yr: 346 },
            "109": { heading: qsTr("End Point Volume") + ls.translatedText + " (3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 372, yr: 372 },
            "110": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + " (1)", index: 3, unitIndex: 6, unitValue: "endPointValues_unit", value: "endPointValues", xl: 23, xr: 300, yl: 396, yr: 396 },
            "111": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + " (2)", index: 3, unitIndex: 6, unitValue: "endPointValues_unit", value: "endPointValues_Second", xl: 23, xr: 300, yl: 422, yr: 422 },
            "112": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + " (3)", index: 3, unitIndex: 6, unitValue: "endPointValues_unit", value: "endPointValues_Third", xl: 23, xr: 300, yl: 446, yr: 446 },
            "113": { heading: qsTr("Temperature") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "114": { heading: qsTr("Titration Duration") + ls.translatedText + "(" + qsTr("Minutes") + ls.translatedText + ")", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "200": { heading: qsTr("Average Sample Concentration") + ls.translatedText + " (1)", index: 7, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 222, yr: 222 },
            "201": { heading: qsTr("Average Sample Concentration") + ls.translatedText + " (2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 246, yr: 246 },
            "202": { heading: qsTr("Average Sample Concentration") + ls.translatedText + " (3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 272, yr: 272 },
            "203": { heading: qsTr("RSD") + ls.translatedText + " (1)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 296, yr: 296 },
            "204": { heading: qsTr("RSD") + ls.translatedText + " (2)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 322, yr: 322 },
            "205": { heading: qsTr("RSD") + ls.translatedText + " (3)", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 346, yr: 346 },
            "206": { heading: qsTr("Temperature") + ls.translatedText, index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 372, yr: 372 },
            "207": { heading: qsTr("Titration Duration") + ls.translatedText + " (" + qsTr("Minutes") + ls.translatedText + ")", index: 3, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 }
        }
        return JSON.stringify(PDFObject).toString()
    }

    // Rows of the long standardisation report: parameters from key 1,
    // cycle table columns from key 100, result summary from key 200.
    function getStandardizationLongReport() {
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
            "21": { digit: 3, heading: qsTr("Titrant Pre") + ls.translatedText + "-" + qsTr("dose Volume") + ls.translatedText + " (" + qsTr("Standardization") + ls.translatedText + ")", index: 2, unitIndex: 6, unitValue: "preDoseTitrantVolume_Unit", value: "preDoseTitrantVolume", xl: 23, xr: 300, yl: 396, yr: 396 },
            "22": { digit: 3, heading: qsTr("Titrant Max Total Volume") + ls.translatedText + "(" + qsTr("Standardization") + ls.translatedText + ")", index: 2, unitIndex: 2, unitValue: "maxTotalVolume_Unit", value: "maxTotalVolume", xl: 23, xr: 300, yl: 422, yr: 422 },
            "23": { heading: qsTr("Standardization Process Control") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "standProcessControl", xl: 23, xr: 300, yl: 446, yr: 446 },
            "100": { heading: qsTr("Cycle Number") + ls.translatedText, index: 2, unitIndex: 6, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 },
            "101": { heading: qsTr("Excluded") + ls.translatedText, index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 396, yr: 396 },
            "102": { heading: qsTr("Standard Amount") + ls.translatedText, index: 2, unitIndex: 2, unitValue: "", value: "", xl: 0, xr: 300, yl: 422, yr: 422 },
            "103": { heading: qsTr("Actual Titrant Concentration") + ls.translatedText, index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "104": { heading: qsTr("End Point Volume") + ls.translatedText + "(1)", index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "105": { heading: qsTr("End Point Volume") + ls.translatedText + "(2)", index: 2, unitIndex: 0, unitValue: "", value: "", xl: 23, xr: 300, yl: 446, yr: 446 },
            "106": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + "(1)", index: 2, unitIndex: 2, unitValue: "endPoint_Unit", value: "endPointsValues", xl: 23, xr: 300, yl: 896, yr: 896 },
            "107": { digit: 7, heading: qsTr("End Point Value") + ls.translatedText + "(2)", index: 2, unitIndex: 2, unitValue: "endPoint_Unit", value: "", xl: 23, xr: 300, yl: 172, yr: 172 },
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
}
