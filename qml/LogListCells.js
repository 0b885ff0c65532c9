// Cell texts of the MKA, MKA addition and calibration log tables. Each
// function takes the record values it shows and returns the cell's text; the
// numbers with significant figures go through the main window's sigFigsDec,
// passed in as `sig`.
.pragma library
.import "LogUnits.js" as Units
.import "TitrationLogCells.js" as TitrationCells

// The date and time in the system locale's short form; empty when invalid.
function fun(date) {
    return TitrationCells.fun(date)
}

// Four significant figures, five decimals below 0.1, whole numbers from 10000.
function significant(value, sig) {
    return String(sig(parseFloat(value), 4, 5))
}

// Sample amount of an MKA log row (a titration setup record): four decimals,
// in mL for volumes, else g.
function mkaSampleAmount(setup) {
    var volume = setup.sampleAmount === "Fixed Volume" || setup.sampleAmount === "Variable Volume"
    return Number(setup.sampleAmountValue).toFixed(4) + " " + (volume ? "mL" : "g")
}

// Titrant concentration of an MKA log row with its unit text.
function mkaTitrantConcentration(titrant, sig) {
    return significant(titrant.titrantConcentrationValue, sig) + " " + titrant.titrantConcentration
}

// "No" for a cycle left out of the average, "Yes" otherwise.
function includedInAverage(inclAvg) {
    return inclAvg == 0 ? "No" : "Yes"
}

// Precision of an MKA addition: 999 stands for none.
function additionPrecision(precision) {
    return precision == 999 ? "-" : Number(precision).toFixed(1) + "%"
}

// Average slope of a calibration log row: no blank before the unit.
function calibrationSlope(avgSlope, electrodeType) {
    var value = Number(avgSlope).toFixed(1)
    if (electrodeType === "pH")
        return value + "%"
    if (electrodeType === "Redox")
        return value + "mV"
    return value + " " + "mV/dec"
}

// Slope of a calibration point: a blank before the unit.
function calibrationPointSlope(slope, electrodeType) {
    var value = Number(slope).toFixed(1)
    if (electrodeType === "pH")
        return value + " " + "%"
    if (electrodeType === "Redox")
        return value + " mV"
    return value + " " + "mV/dec"
}

// ISE type of a calibration log row: empty for pH and Redox electrodes.
function calibrationIseType(electrodeType, iseType) {
    return electrodeType === "pH" || electrodeType === "Redox" ? "" : iseType
}

// Temperature input mode of a calibration log row.
function temperatureMode(tempInputAtc) {
    return tempInputAtc == 0 ? "MAN" : "ATC"
}

// Temperature of a calibration point, by the rule every log table shares.
function temperature(value, unit) {
    return Units.temperature(value, unit)
}

// Buffer pH or standard concentration of a calibration point: empty for Redox.
function calibrationValue(calValue, electrodeType) {
    return electrodeType === "Redox" ? "" : Number(calValue).toFixed(3)
}
