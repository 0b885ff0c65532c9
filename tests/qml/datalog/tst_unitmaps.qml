// Unit maps of the parameter panes: the exact texts, and every unit key that
// the report row builders name is a key of its map.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"
import "qrc:/LogUnits.js" as Units

TestCase {
    id: testCase
    name: "UnitMaps"

    AllTitrationReportsValues {
        id: rowBuilders
        visible: false
    }

    // The titration map with its four chosen members as placeholders.
    readonly property string titrationText:
        '{"endPointValues_unit":"@END","blank_Unit":"@BLANK","reagentAmount_Unit":"mmol",'
        + '"reagentMolecularWeight_Unit":"g/mol","reagentPurity_Unit":"%","reagentWeight_Unit":"grams",'
        + '"reagentVolume_Unit":"mL","reagentConcentration_Unit":"M","sampleMolecularWeight_Unit":"g/mol",'
        + '"sampleDensity_Unit":"g/cm3","preDoseTitrantVolume_Unit":"mL","maxTotalTitrantVolume_Unit":"mL",'
        + '"preStirDuration_Unit":"seconds","sampleAmountValue_Unit":"@SAMPLE","totalSolutionVolume_Unit":"mL",'
        + '"mkaProcessControlConstant_Unit":"mV","mkaProcessControlMeasurement_Unit":"mV/minute",'
        + '"mkaProcessControlPrecision":"%","titrantConcentration_Unit":"@CONC","blankConcentration_Unit":"mmol",'
        + '"deltaE_Unit":"mV","deltaVmin_Unit":"mL","deltaVmax_Unit":"mL","stablityCriteria_Unit":"mV/min",'
        + '"tMin_Unit":"seconds","tMax_Unit":"seconds","threshold_Unit":"mV/mL"}'

    function test_titrationMap_data() {
        var rows = []
        var electrodes = ["ISE-MKA", "pH"]
        var amounts = ["Fixed Weight", "Variable Weight", "fixed weight", ""]
        var units = ["pH", "mV", ""]
        electrodes.forEach(function (electrode) {
            amounts.forEach(function (amount) {
                units.forEach(function (unit) {
                    rows.push({ tag: electrode + ", '" + amount + "', '" + unit + "'",
                                electrode: electrode, amount: amount, unit: unit })
                })
            })
        })
        return rows
    }

    function test_titrationMap(data) {
        var mka = data.electrode === "ISE-MKA"
        var weight = data.amount === "Fixed Weight" || data.amount === "Variable Weight"
        var expected = titrationText.replace("@END", data.unit).replace("@BLANK", mka ? "M" : "mmol")
            .replace("@SAMPLE", weight ? "grams" : "mL").replace("@CONC", mka ? "mmol/L" : "N")
        var electrode = { electrodeType: data.electrode }
        var titrant = { concInputMode_Unit: "N", titrantConcentration: "mmol/L" }
        var titration = { displayUnits: data.unit, sampleAmount: data.amount }
        compare(Units.titrationMap(electrode, titrant, titration), expected)
    }

    function test_titrantMap() {
        var titrant = {
            concInputMode_Unit: "a", nominalConc_Unit: "b", endPoint_Unit: "", standAmount_Unit: "d",
            standMolecularWeight_Unit: "e", standardPurity_Unit: "f", standConcentration_Unit: "g",
            preDoseTitrantVolume_Unit: "h", maxTotalVolume_Unit: "i", preStirDuration_Unit: "j",
            titrantMolecularWeight_Unit: "kg/mol", titrantConcentration: "k"
        }
        compare(Units.titrantMap(titrant),
                '{"concInputMode_Unit":"a","nominalConc_Unit":"b","endPoint_Unit":"","standAmount_Unit":"d",'
                + '"standMolecularWeight_Unit":"e","standardPurity_Unit":"f","standConcentration_Unit":"g",'
                + '"preDoseTitrantVolume_Unit":"h","maxTotalVolume_Unit":"i","preStirDuration_Unit":"j",'
                + '"titrantMolecularWeight_Unit":"g/mol","titrantConcentration_Unit":"k","deltaE":"mV",'
                + '"deltaVmin":"mL","deltaVmax":"mL","stablityCriteria":"mV/min","tMin":"seconds",'
                + '"tMax":"seconds","threshold":"mV/mL"}')
    }

    function test_everyRowUnitIsAMapKey_data() {
        var electrode = { electrodeType: "pH" }
        var titrant = {}
        var titration = {}
        return [
            { tag: "titration rows", rows: rowBuilders.getValuesObjectTitration(),
              map: Units.titrationMap(electrode, titrant, titration), count: 49,
              row38: "mkaProcessControlPrecision" },
            { tag: "titrant rows", rows: rowBuilders.getValuesObjectTitrant(),
              map: Units.titrantMap(titrant), count: 29 }
        ]
    }

    function test_everyRowUnitIsAMapKey(data) {
        var rows = JSON.parse(data.rows)
        var map = JSON.parse(data.map)
        var named = 0
        for (var i = 1; i <= data.count; ++i) {
            var key = rows[String(i)].unitValue
            if (key === undefined || key === "")
                continue
            ++named
            verify(map.hasOwnProperty(key), "row " + i + ": " + key)
        }
        verify(named > 10)
        if (data.row38)
            compare(rows["38"].unitValue, data.row38)
    }
}
