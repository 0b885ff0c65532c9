// Unit maps and the temperature cell rule of the log tables and parameter
// panes. A unit map is the compact JSON text of one flat object from unit keys
// (the `unitValue` of the report rows) to unit texts, in a fixed member order;
// the data service appends the text of a row's key to the row's value.
// Every function takes the records it reads as arguments and keeps nothing.
.pragma library

var mka = "ISE-MKA"

// A unit copied from a record; a record or a value that is missing gives the
// empty text, so that every map holds all of its keys.
function copied(record, name) {
    var value = record ? record[name] : undefined
    return value === undefined || value === null ? "" : value
}

// Titration unit map of a log's or method's electrode, titrant and titration
// setup records.
function titrationMap(electrode, titrant, titration) {
    var isMka = copied(electrode, "electrodeType") === mka
    var amount = copied(titration, "sampleAmount")
    var weight = amount === "Fixed Weight" || amount === "Variable Weight"
    var map = {}
    map["endPointValues_unit"] = copied(titration, "displayUnits")
    map["blank_Unit"] = isMka ? "M" : "mmol"
    map["reagentAmount_Unit"] = "mmol"
    map["reagentMolecularWeight_Unit"] = "g/mol"
    map["reagentPurity_Unit"] = "%"
    map["reagentWeight_Unit"] = "grams"
    map["reagentVolume_Unit"] = "mL"
    map["reagentConcentration_Unit"] = "M"
    map["sampleMolecularWeight_Unit"] = "g/mol"
    map["sampleDensity_Unit"] = "g/cm3"
    map["preDoseTitrantVolume_Unit"] = "mL"
    map["maxTotalTitrantVolume_Unit"] = "mL"
    map["preStirDuration_Unit"] = "seconds"
    map["sampleAmountValue_Unit"] = weight ? "grams" : "mL"
    map["totalSolutionVolume_Unit"] = "mL"
    map["mkaProcessControlConstant_Unit"] = "mV"
    map["mkaProcessControlMeasurement_Unit"] = "mV/minute"
    map["mkaProcessControlPrecision"] = "%"
    map["titrantConcentration_Unit"] = copied(titrant, isMka ? "titrantConcentration" : "concInputMode_Unit")
    map["blankConcentration_Unit"] = "mmol"
    map["deltaE_Unit"] = "mV"
    map["deltaVmin_Unit"] = "mL"
    map["deltaVmax_Unit"] = "mL"
    map["stablityCriteria_Unit"] = "mV/min"
    map["tMin_Unit"] = "seconds"
    map["tMax_Unit"] = "seconds"
    map["threshold_Unit"] = "mV/mL"
    return JSON.stringify(map).toString()
}

// Titrant unit map of a titrant setup record: most units are stored with the
// record, the rest are fixed.
function titrantMap(titrant) {
    var map = {}
    map["concInputMode_Unit"] = copied(titrant, "concInputMode_Unit")
    map["nominalConc_Unit"] = copied(titrant, "nominalConc_Unit")
    map["endPoint_Unit"] = copied(titrant, "endPoint_Unit")
    map["standAmount_Unit"] = copied(titrant, "standAmount_Unit")
    map["standMolecularWeight_Unit"] = copied(titrant, "standMolecularWeight_Unit")
    map["standardPurity_Unit"] = copied(titrant, "standardPurity_Unit")
    map["standConcentration_Unit"] = copied(titrant, "standConcentration_Unit")
    map["preDoseTitrantVolume_Unit"] = copied(titrant, "preDoseTitrantVolume_Unit")
    map["maxTotalVolume_Unit"] = copied(titrant, "maxTotalVolume_Unit")
    map["preStirDuration_Unit"] = copied(titrant, "preStirDuration_Unit")
    map["titrantMolecularWeight_Unit"] = "g/mol"
    map["titrantConcentration_Unit"] = copied(titrant, "titrantConcentration")
    map["deltaE"] = "mV"
    map["deltaVmin"] = "mL"
    map["deltaVmax"] = "mL"
    map["stablityCriteria"] = "mV/min"
    map["tMin"] = "seconds"
    map["tMax"] = "seconds"
    map["threshold"] = "mV/mL"
    return JSON.stringify(map).toString()
}

// Temperature cell of a log row: the stored Celsius value with one decimal
// and "C" for unit 0; otherwise that one-decimal value in Fahrenheit, written
// as the script writes the number, and "F".
function temperature(value, unit) {
    var celsius = Number(value).toFixed(1)
    if (unit == 0)
        return celsius + " " + "C"
    return (Number(celsius) * 9 / 5 + 32) + " " + "F"
}
