// The row lists of the detail panes and of the method report: their texts,
// their field names against the record classes, and their headings under the
// program's catalogues.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"

TestCase {
    id: testCase
    name: "ReportRows"

    property var reportValues

    readonly property var builders: [
        { name: "getMethodTextObject", golden: "method-report-rows.json", count: 103 },
        { name: "getValuesObjectElectrode", golden: "electrode-rows.json", count: 9 },
        { name: "getValuesObjectTitrant", golden: "titrant-rows.json", count: 29 },
        { name: "getValuesObjectTitration", golden: "titration-rows.json", count: 49 }
    ]
    readonly property var otherLanguages: ["chinese", "french", "german", "italian", "japanese",
                                           "korean", "portuguese", "russian", "spanish"]

    Component {
        id: documentComponent
        AllTitrationReportsValues {}
    }

    function initTestCase() {
        qmlWarnings.watch()
    }

    function init() {
        ls.removeCatalogues()
        reportValues = createTemporaryObject(documentComponent, testCase)
        verify(reportValues)
    }

    function cleanup() {
        ls.removeCatalogues()
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function golden(builder) {
        var text = reportFixture.golden(builder.golden)
        verify(text.length > 0, builder.golden)
        return JSON.parse(text)
    }

    function numberedKeys(count) {
        var keys = []
        for (var i = 1; i <= count; ++i)
            keys.push(String(i))
        return keys
    }

    // The untranslated label of a golden row.
    function labelOf(row) {
        return row.label !== undefined ? row.label : row.heading
    }

    // The titrant pane shows the standard's molecular weight under the label of
    // the sample's, told apart for the translators.
    function disambiguationOf(builder, key) {
        return builder.name === "getValuesObjectTitrant" && key === "17" ? "standard" : ""
    }

    function translationOf(language, builder, key, row) {
        return reportFixture.translation(language, labelOf(row), disambiguationOf(builder, key))
    }

    function test_textEqualsGolden_data() {
        return builders.map(function (b) { return { tag: b.name, builder: b } })
    }

    function test_textEqualsGolden(data) {
        var text = reportValues[data.builder.name]()
        compare(text, reportFixture.golden(data.builder.golden))
        compare(Object.keys(JSON.parse(text)), numberedKeys(data.builder.count))
        compare(reportValues[data.builder.name](), text, "a second call")
    }

    function test_membersOfRows_data() {
        return [
            { tag: "method report row 1", builder: 0, row: "1", members: ["heading", "index", "label", "value"] },
            { tag: "method report row 3", builder: 0, row: "3", members: ["heading", "index", "label", "value"] },
            { tag: "method report row 23", builder: 0, row: "23",
              members: ["digit", "heading", "index", "label", "unitValue", "value", "xr", "yl", "yr"] },
            { tag: "method report row 65", builder: 0, row: "65",
              members: ["heading", "index", "label", "type", "unitIndex", "unitValue", "value", "xr", "yl", "yr"] },
            { tag: "electrode row 4", builder: 1, row: "4", members: ["heading", "value"] },
            { tag: "titrant row 11", builder: 2, row: "11", members: ["heading", "unitValue", "value"] },
            { tag: "titrant row 12", builder: 2, row: "12", members: ["heading", "value"] },
            { tag: "titrant row 22", builder: 2, row: "22", members: ["heading", "value"] },
            { tag: "titration row 38", builder: 3, row: "38", members: ["heading", "unitValue", "value"] }
        ]
    }

    function test_membersOfRows(data) {
        var rows = JSON.parse(reportValues[builders[data.builder].name]())
        compare(Object.keys(rows[data.row]), data.members)
    }

    function test_noElectrodeRowHasAUnit() {
        var rows = JSON.parse(reportValues.getValuesObjectElectrode())
        for (var key in rows)
            verify(!rows[key].hasOwnProperty("unitValue"), "row " + key)
    }

    // Every field a row names must be a property of the record it is read
    // from; a mistyped name would show an empty value in the pane or report.
    function test_fieldsAreRecordProperties() {
        var classOfIndex = { 1: "ElectrodeSetupModel", 2: "TitrantSetupModel",
                             3: "TitrationSetupModel", 5: "SetupModel" }
        var properties = {}
        for (var index in classOfIndex) {
            properties[index] = reportFixture.propertiesOf(classOfIndex[index])
            verify(properties[index].length > 10, classOfIndex[index])
        }
        var header = JSON.parse(reportValues.createObjectForPdfLog(
            reportFixture.electrode("pH"), reportFixture.titrant(), reportFixture.titration("Fixed Weight", 0),
            reportFixture.method("M", "2021-03-07T09:05:08", "2021-03-07T09:05:08"), "{}", 1))
        // Header values the report writer fills in itself by the row's label.
        var filledByWriter = ["lastCalibration", "lastStandardization", "titrantinDate", "titrantinTime"]

        var rows = JSON.parse(reportValues.getMethodTextObject())
        var withoutSource = []
        for (var key in rows) {
            var row = rows[key]
            if (properties[row.index] !== undefined) {
                verify(properties[row.index].indexOf(row.value) >= 0,
                       "method report row " + key + ": " + row.value + " of " + classOfIndex[row.index])
            } else if (row.index === 6) {
                verify(header.hasOwnProperty(row.value) || filledByWriter.indexOf(row.value) >= 0,
                       "method report row " + key + ": " + row.value + " of the header object")
            } else {
                compare(row.index, 0, "method report row " + key)
                withoutSource.push(Number(key))
            }
        }
        compare(withoutSource, [1, 2, 3, 15, 18, 19, 25])

        var panes = [["getValuesObjectElectrode", 1], ["getValuesObjectTitrant", 2], ["getValuesObjectTitration", 3]]
        for (var p = 0; p < panes.length; ++p) {
            var paneRows = JSON.parse(reportValues[panes[p][0]]())
            for (var paneKey in paneRows) {
                verify(properties[panes[p][1]].indexOf(paneRows[paneKey].value) >= 0,
                       panes[p][0] + " row " + paneKey + ": " + paneRows[paneKey].value)
            }
        }
    }

    // The rows whose unit the header object gives; the other unit keys name no
    // member of it and show no unit.
    function test_unitKeysOfTheHeaderObject() {
        var header = JSON.parse(reportValues.createObjectForPdfLog(
            reportFixture.electrode("Redox"), reportFixture.titrant(), reportFixture.titration("", 0),
            reportFixture.method("M", "2021-03-07T09:05:08", "2021-03-07T09:05:08"), "{}", 1))
        var rows = JSON.parse(reportValues.getMethodTextObject())
        var withUnit = []
        for (var key in rows) {
            if (rows[key].unitValue && header.hasOwnProperty(rows[key].unitValue))
                withUnit.push(Number(key))
        }
        compare(withUnit, [55, 59, 60, 61, 73, 74, 75, 76, 77, 78, 80, 81, 82, 83, 84, 85, 91, 92, 94, 97, 98])
    }

    function test_everyLabelHasATranslation_data() {
        return otherLanguages.map(function (l) { return { tag: l, language: l } })
    }

    function test_everyLabelHasATranslation(data) {
        var missing = []
        for (var b = 0; b < builders.length; ++b) {
            var rows = golden(builders[b])
            for (var key in rows) {
                var label = labelOf(rows[key])
                var text = translationOf(data.language, builders[b], key, rows[key])
                if (text.length === 0 || text.trim() !== text || text.indexOf("\n") >= 0)
                    missing.push(builders[b].name + " " + key + " " + JSON.stringify(label) + ": " + JSON.stringify(text))
            }
        }
        verify(missing.length === 0, missing.join("\n"))
    }

    // The English text of a label. "Titrant Conc." is shared with the report
    // layout rows, whose English heading ends in a blank; the method report
    // recognises its row by the untranslated label, never by the heading.
    function englishOf(label) {
        return label === "Titrant Conc." ? "Titrant Conc. " : label
    }

    // The English catalogue gives every label unchanged (but the one above), so
    // that switching back to English overrides a catalogue installed before it.
    function test_englishCatalogueKeepsTheLabels() {
        for (var b = 0; b < builders.length; ++b) {
            var rows = golden(builders[b])
            for (var key in rows)
                compare(translationOf("english", builders[b], key, rows[key]), englishOf(labelOf(rows[key])),
                        builders[b].name + " " + key)
        }
    }

    function test_germanHeadingsThenEnglishAgain_data() {
        return builders.map(function (b) { return { tag: b.name, builder: b } })
    }

    function test_germanHeadingsThenEnglishAgain(data) {
        var expected = golden(data.builder)
        verify(ls.installCatalogue("german"))
        ls.announce()
        var rows = JSON.parse(reportValues[data.builder.name]())
        compare(Object.keys(rows), numberedKeys(data.builder.count))
        for (var key in expected) {
            var german = translationOf("german", data.builder, key, expected[key])
            verify(german.length > 0, "row " + key)
            compare(rows[key].heading, german, "row " + key)
            var others = Object.keys(expected[key]).filter(function (m) { return m !== "heading" })
            compare(Object.keys(rows[key]), Object.keys(expected[key]), "members of row " + key)
            for (var i = 0; i < others.length; ++i)
                compare(rows[key][others[i]], expected[key][others[i]], "row " + key + " " + others[i])
        }

        verify(ls.installCatalogue("english"))
        ls.announce()
        var english = JSON.parse(reportValues[data.builder.name]())
        for (var k in expected) {
            var row = expected[k]
            row.heading = englishOf(row.heading)
            compare(JSON.stringify(english[k]), JSON.stringify(row), "English row " + k)
        }
    }

    function test_standardAndSampleWeightTranslatedApart() {
        verify(ls.installCatalogue("german"))
        var titrant = JSON.parse(reportValues.getValuesObjectTitrant())
        var titration = JSON.parse(reportValues.getValuesObjectTitration())
        compare(titrant["17"].heading, reportFixture.translation("german", "Sample Molecular Weight", "standard"))
        compare(titration["21"].heading, reportFixture.translation("german", "Sample Molecular Weight"))
        verify(titrant["17"].heading !== titration["21"].heading)
    }

    function test_myQmlFunctionLog() {
        compare(reportValues.myQmlFunctionLog({ b: 1, a: "x", c: [1, 2] }), "{\"b\":1,\"a\":\"x\",\"c\":[1,2]}")
        compare(reportValues.myQmlFunctionLog("text"), "\"text\"")
    }
}
