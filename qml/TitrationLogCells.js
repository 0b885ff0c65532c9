// Cell texts of the titration log table of the data log browser. Each function
// takes the record values it shows and returns the cell's text; the numbers
// with significant figures go through the main window's sigFigsDec, passed in
// as `sig`.
.pragma library
.import "LogUnits.js" as Units

// The date and time in the system locale's short form.
function fun(date) {
    return Qt.formatDateTime(date)
}

// Titrant concentration of a log row (a titrant setup record).
function titrantConcentration(titrant, sig) {
    if (titrant.concInputMode === "Manual Entry")
        return sig(titrant.concInputMode_manualEntry, 4, 5) + " " + titrant.concInputMode_Unit
    return sig(titrant.nominalConc, 4, 5) + " " + titrant.nominalConc_Unit
}

// Sample amount of a log row (a titration setup record), in mL for volumes, else g.
function sampleAmount(setup) {
    var volume = setup.sampleAmount === "Fixed Volume" || setup.sampleAmount === "Variable Volume"
    return Number(setup.sampleAmountValue).toFixed(3) + " " + (volume ? "mL" : "g")
}

// Slope of a log row: blank without a calibration.
function slope(calibrationId, avgSlope, electrodeType) {
    if (calibrationId === 0)
        return " "
    return Number(avgSlope).toFixed(1) + (electrodeType === "pH" ? "%" : " mV/dec")
}

// Offset of a log row: blank without a calibration.
function offset(calibrationId, value) {
    if (calibrationId === 0)
        return " "
    return Number(value).toFixed(1) + " mV"
}

// Initial value of a cycle row, with as many decimals as the electrode
// resolution gives; the resolution is a single-precision number.
function initialValue(initialpH, resolution, displayUnit) {
    var value = parseFloat(initialpH)
    var decimals = 3
    if (resolution !== undefined && resolution !== null) {
        var r = Math.fround(resolution)
        if (r === Math.fround(0.1))
            decimals = 1
        else if (r === Math.fround(0.01))
            decimals = 2
    }
    return value.toFixed(decimals) + " " + displayUnit
}

// The values of up to three end points, by which of them are not 0.
function threeValues(first, second, third, format, separator) {
    if (first !== 0 && second === 0 && third === 0)
        return format(first)
    if (first !== 0 && second !== 0 && third === 0)
        return format(first) + separator + format(second)
    if (first !== 0 && second !== 0 && third !== 0)
        return format(first) + separator + format(second) + separator + format(third)
    return ""
}

// Results of a cycle row.
function results(c1, c2, c3, sig) {
    return threeValues(c1, c2, c3, function (x) { return sig(x, 4, 5) }, " |")
}

// End point volumes of a cycle row.
function volumes(v1, v2, v3) {
    return threeValues(v1, v2, v3, function (x) { return Number(x).toFixed(3) }, "|")
}

// Preset end points of a log row (a titration setup record).
function presetEndPoints(setup) {
    if (setup.titrationTechnique !== "Preset End Pt.")
        return ""
    var text = Number(setup.endPointValues).toFixed(1)
    if (setup.noOfEndPoints !== 1)
        text += "|" + Number(setup.endPointValues_Second).toFixed(1)
    if (setup.noOfEndPoints !== 1 && setup.noOfEndPoints !== 2)
        text += "|" + Number(setup.endPointValues_Third).toFixed(1)
    return text + " " + setup.displayUnits
}

// A value list as a cell wraps it: a break may follow each "|", also before a minus sign
// (where the line breaking rules would keep "|-1234.5" together).
function breakAfterBars(text) {
    return String(text).replace(/\|/g, "|\u200b")
}

// End points found in a cycle, after the titration setup of the cycle's own
// log; empty without one.
function foundEndPoints(setup, epValue1, epValue2, displayUnit) {
    if (!setup)
        return ""
    if (setup.titrationTechnique !== "Equivalence Pt.")
        return " "
    if (setup.noOfEndPoints === 1)
        return Number(epValue1).toFixed(1) + " " + displayUnit
    if (setup.noOfEndPoints === 2)
        return Number(epValue1).toFixed(1) + " | " + Number(epValue2).toFixed(1) + " " + displayUnit
    return ""
}

function twoDigits(n) {
    return (n < 10 ? "0" : "") + n
}

// Running time of a cycle as hh:mm:ss; empty for an invalid time.
function duration(time) {
    if (!(time instanceof Date) || isNaN(time.getTime()))
        return ""
    return twoDigits(time.getHours()) + ":" + twoDigits(time.getMinutes()) + ":" + twoDigits(time.getSeconds())
}

// "Direct" for a direct titration, "Back" for anything else.
function titrationType(type) {
    return type === "Direct Titration" ? "Direct" : "Back"
}

// Sample ID, blank for "None".
function sampleId(id) {
    return id === "None" ? "" : id
}

// Temperature of a log row, by the rule every log table shares.
function temperature(value, unit) {
    return Units.temperature(value, unit)
}
