// The report layout builders of ReportPdfJSON and their log twins in
// AllTitrationReportsValues: each text against the expected rows of its data
// file under no catalogue, each of the ten catalogues and a test catalogue;
// the key blocks and layout numbers all lists share; what tells each twin from
// its counterpart; headings joined from several pieces; catalogue entries.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"

TestCase {
    id: testCase
    name: "ReportLayout"

    property var layoutDocument
    property var logDocument
    // Heading pieces per builder and key: {"tr": label} or a fixed text.
    property var headingPieces
    property var translationCache: ({})

    readonly property var layoutBuilders: ["getValuesObjectTitration", "getValuesObjectTitrant", "getCycleObject",
        "getResultSummaryObject", "getCycleObjectTitrant", "getResultSummaryObjectTitrant", "getMethodObject",
        "getLongTitrationPDFValues", "getStandardizationLongReport"]
    readonly property var catalogues: ["english", "chinese", "french", "german", "italian", "japanese",
                                       "korean", "portuguese", "russian", "spanish"]
    readonly property var memberOrder: ["digit", "heading", "index", "ttype", "type", "unitIndex", "unitValue",
                                        "value", "xl", "xr", "yl", "yr"]

    Component {
        id: layoutComponent
        ReportPdfJSON {}
    }

    Component {
        id: logComponent
        AllTitrationReportsValues {}
    }

    function initTestCase() {
        qmlWarnings.watch()
        headingPieces = JSON.parse(layoutFixture.expected("headings.json"))
    }

    function init() {
        ls.removeCatalogues()
        ls.announce()
        layoutDocument = createTemporaryObject(layoutComponent, testCase)
        logDocument = createTemporaryObject(logComponent, testCase)
        verify(layoutDocument)
        verify(logDocument)
    }

    function cleanup() {
        ls.removeCatalogues()
        ls.announce()
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function allBuilders() {
        return layoutBuilders.concat(layoutBuilders.map(function (n) { return n + "Log" }))
    }

    function isLog(builder) {
        return builder.slice(-3) === "Log"
    }

    function contextOf(builder) {
        return isLog(builder) ? "AllTitrationReportsValues" : "ReportPdfJSON"
    }

    function call(builder) {
        return (isLog(builder) ? logDocument : layoutDocument)[builder]()
    }

    function expectedRows(builder) {
        var text = layoutFixture.expected(builder + ".json")
        verify(text.length > 0, builder)
        return JSON.parse(text)
    }

    function translation(catalogue, context, label) {
        var id = catalogue + "\n" + context + "\n" + label
        if (translationCache[id] === undefined)
            translationCache[id] = layoutFixture.translation(catalogue, context, label)
        return translationCache[id]
    }

    // The heading that the pieces give under a catalogue: each label as the
    // catalogue translates it in the builder's context, or as written.
    function headingUnder(catalogue, builder, key) {
        var pieces = headingPieces[builder][key]
        var text = ""
        for (var i = 0; i < pieces.length; ++i) {
            if (typeof pieces[i] === "string") {
                text += pieces[i]
            } else {
                var translated = catalogue ? translation(catalogue, contextOf(builder), pieces[i].tr) : ""
                text += translated.length > 0 ? translated : pieces[i].tr
            }
        }
        return text
    }

    // A row written compactly with its members in name order.
    function compactRow(row) {
        var ordered = {}
        for (var i = 0; i < memberOrder.length; ++i) {
            if (row.hasOwnProperty(memberOrder[i]))
                ordered[memberOrder[i]] = row[memberOrder[i]]
        }
        return JSON.stringify(ordered)
    }

    function compactList(rows) {
        var parts = []
        var keys = Object.keys(rows).sort(function (a, b) { return Number(a) - Number(b) })
        for (var i = 0; i < keys.length; ++i)
            parts.push(JSON.stringify(keys[i]) + ":" + compactRow(rows[keys[i]]))
        return "{" + parts.join(",") + "}"
    }

    function keysOfBlocks(blocks) {
        var keys = []
        for (var b = 0; b < blocks.length; ++b) {
            for (var k = blocks[b][0]; k <= blocks[b][1]; ++k)
                keys.push(String(k))
        }
        return keys
    }

    function labelsOf(builder) {
        var labels = []
        for (var key in headingPieces[builder]) {
            var pieces = headingPieces[builder][key]
            for (var i = 0; i < pieces.length; ++i) {
                if (typeof pieces[i] !== "string" && labels.indexOf(pieces[i].tr) < 0)
                    labels.push(pieces[i].tr)
            }
        }
        return labels
    }

    function test_rowsAsExpected_data() {
        var rows = []
        var builders = allBuilders()
        var under = [""].concat(catalogues).concat(["test"])
        for (var c = 0; c < under.length; ++c) {
            for (var b = 0; b < builders.length; ++b)
                rows.push({ tag: builders[b] + " " + (under[c] || "no catalogue"), builder: builders[b], catalogue: under[c] })
        }
        return rows
    }

    function test_rowsAsExpected(data) {
        if (data.catalogue) {
            verify(ls.installCatalogue(data.catalogue), data.catalogue)
            ls.announce()
        }
        var expected = expectedRows(data.builder)
        for (var key in expected) {
            verify(Object.keys(expected[key]).every(function (m) { return memberOrder.indexOf(m) >= 0 }),
                   "data file row " + key)
            var heading = headingUnder(data.catalogue, data.builder, key)
            if (data.catalogue)
                expected[key].heading = heading
            else
                compare(heading, expected[key].heading, "heading pieces of row " + key)
        }
        var text = call(data.builder)
        var rows = JSON.parse(text)
        compare(Object.keys(rows), Object.keys(expected), "keys")
        for (var k in expected)
            compare(JSON.stringify(rows[k]), compactRow(expected[k]), "row " + k)
        compare(text, compactList(expected), "whole text")
    }

    // What all lists share: key blocks without gaps, layout numbers on the
    // grid, yl equal to yr but where named, the same text from a second call.
    function test_sharedProperties_data() {
        var one = function (name, count, ylyr) {
            return { tag: name, builder: name, blocks: [[1, count]], ylyr: ylyr || {} }
        }
        var rows = [
            one("getValuesObjectTitration", 29, { 29: [372, 392] }),
            one("getValuesObjectTitrationLog", 32, { 32: [372, 392] }),
            one("getValuesObjectTitrant", 25), one("getValuesObjectTitrantLog", 24),
            one("getCycleObject", 15), one("getCycleObjectLog", 15),
            one("getResultSummaryObject", 9), one("getResultSummaryObjectLog", 9),
            one("getCycleObjectTitrant", 8), one("getCycleObjectTitrantLog", 11),
            one("getResultSummaryObjectTitrant", 5), one("getResultSummaryObjectTitrantLog", 7),
            one("getMethodObject", 79), one("getMethodObjectLog", 79)
        ]
        var longTitration = [[1, 27], [100, 114], [200, 207]]
        var longStandardisation = [[1, 23], [100, 109], [200, 208]]
        rows.push({ tag: "getLongTitrationPDFValues", builder: "getLongTitrationPDFValues", blocks: longTitration, count: 50, ylyr: {} })
        rows.push({ tag: "getLongTitrationPDFValuesLog", builder: "getLongTitrationPDFValuesLog", blocks: longTitration, count: 50, ylyr: {} })
        rows.push({ tag: "getStandardizationLongReport", builder: "getStandardizationLongReport", blocks: longStandardisation, count: 42, ylyr: {} })
        rows.push({ tag: "getStandardizationLongReportLog", builder: "getStandardizationLongReportLog", blocks: longStandardisation, count: 42, ylyr: {} })
        return rows
    }

    function test_sharedProperties(data) {
        var grid = [198, 392]
        for (var line = 0; line <= 30; ++line)
            grid.push(146 + 25 * line + line % 2)
        var text = call(data.builder)
        var rows = JSON.parse(text)
        var keys = keysOfBlocks(data.blocks)
        compare(Object.keys(rows), keys)
        if (data.count !== undefined)
            compare(keys.length, data.count)
        for (var key in rows) {
            var row = rows[key]
            verify(typeof row.heading === "string" && row.heading.length > 0, "heading of row " + key)
            if (row.hasOwnProperty("yl"))
                verify(grid.indexOf(row.yl) >= 0, "yl " + row.yl + " of row " + key)
            if (row.hasOwnProperty("yr"))
                verify(grid.indexOf(row.yr) >= 0, "yr " + row.yr + " of row " + key)
            if (data.ylyr[key] !== undefined) {
                compare([row.yl, row.yr], data.ylyr[key], "row " + key)
            } else if (row.hasOwnProperty("yl") && row.hasOwnProperty("yr")) {
                compare(row.yl, row.yr, "row " + key)
                verify(row.yl !== 392, "392 is only the yr of the control setting row, row " + key)
            }
        }
        compare(call(data.builder), text, "a second call")
    }

    function range(from, to) {
        var keys = []
        for (var k = from; k <= to; ++k)
            keys.push(k)
        return keys
    }

    // Pairs [log key, layout key] of the same row in both lists.
    function sameKeys(keys) {
        return keys.map(function (k) { return [k, k] })
    }

    // What each twin changes against its layout counterpart, without a catalogue:
    // the (log key, member) pairs that differ among the rows both lists hold,
    // the log rows without counterpart and the layout rows left out.
    function test_twinDifferences_data() {
        var digits = function (keys) { return keys.map(function (k) { return k + " digit" }) }
        var headings = function (keys) { return keys.map(function (k) { return k + " heading" }) }
        return [
            { tag: "titration parameters", builder: "getValuesObjectTitration",
              pairs: sameKeys(range(1, 26)).concat([[31, 28], [32, 29]]), added: [27, 28, 29, 30], left: [27],
              differences: ["5 value", "10 heading", "11 heading", "15 digit", "16 unitValue", "16 digit", "16 xr",
                            "16 yl", "21 unitValue", "21 digit", "24 digit", "25 digit", "26 digit"] },
            { tag: "titrant parameters", builder: "getValuesObjectTitrant",
              pairs: sameKeys(range(1, 12)).concat(range(13, 16).map(function (k) { return [k, k + 2] }))
                                           .concat(range(18, 24).map(function (k) { return [k, k + 1] })),
              added: [17], left: [13, 14],
              differences: ["8 heading", "9 heading", "16 value", "16 unitValue"].concat(digits([10, 14, 16, 18, 19, 20, 21, 22, 23])) },
            { tag: "cycle table", builder: "getCycleObject", pairs: sameKeys(range(1, 15)), added: [], left: [],
              differences: ["15 heading"] },
            { tag: "result summary", builder: "getResultSummaryObject", pairs: sameKeys(range(1, 9)), added: [], left: [],
              differences: [] },
            { tag: "titrant cycle table", builder: "getCycleObjectTitrant",
              pairs: sameKeys(range(1, 4)).concat([[10, 7], [11, 8]]), added: [5, 6, 7, 8, 9], left: [5, 6],
              differences: [] },
            { tag: "titrant result summary", builder: "getResultSummaryObjectTitrant",
              pairs: [[5, 3], [6, 4], [7, 5]], added: [1, 2, 3, 4], left: [1, 2], differences: [] },
            { tag: "method rows", builder: "getMethodObject", pairs: sameKeys(range(1, 79)), added: [], left: [],
              differences: ["49 heading"] },
            { tag: "long titration report", builder: "getLongTitrationPDFValues",
              pairs: sameKeys(range(1, 27).concat(range(100, 114)).concat(range(200, 207))), added: [], left: [],
              differences: headings(range(104, 112).concat([114]).concat(range(200, 205)).concat([207])) },
            { tag: "long standardisation report", builder: "getStandardizationLongReport",
              pairs: sameKeys(range(1, 23).concat(range(100, 109)).concat(range(200, 208))), added: [], left: [],
              differences: headings([21, 104, 105, 106, 107]) }
        ]
    }

    function test_twinDifferences(data) {
        var layoutRows = JSON.parse(call(data.builder))
        var logRows = JSON.parse(call(data.builder + "Log"))
        var found = []
        var pairedLog = [], pairedLayout = []
        for (var i = 0; i < data.pairs.length; ++i) {
            var logKey = String(data.pairs[i][0]), layoutKey = String(data.pairs[i][1])
            pairedLog.push(logKey)
            pairedLayout.push(layoutKey)
            var a = logRows[logKey], b = layoutRows[layoutKey]
            verify(a !== undefined && b !== undefined, logKey + " / " + layoutKey)
            for (var m = 0; m < memberOrder.length; ++m) {
                var member = memberOrder[m]
                if (a.hasOwnProperty(member) !== b.hasOwnProperty(member) || a[member] !== b[member])
                    found.push(logKey + " " + member)
            }
        }
        var sortText = function (list) { return list.map(String).sort() }
        compare(sortText(found), sortText(data.differences))
        compare(Object.keys(logRows).filter(function (k) { return pairedLog.indexOf(k) < 0 }).map(Number), data.added)
        compare(Object.keys(layoutRows).filter(function (k) { return pairedLayout.indexOf(k) < 0 }).map(Number), data.left)
    }

    // Headings joined from several pieces, and those whose spacing tells
    // twins apart, as they read without a catalogue.
    function test_joinedHeadings_data() {
        return [
            ["getValuesObjectTitration", 7, "Calibrate Log #"],
            ["getValuesObjectTitrantLog", 5, "Calibrate Log #"],
            ["getMethodObject", 15, "Calibrate Log #"],
            ["getMethodObject", 46, "Stdz Pre-stir"],
            ["getMethodObjectLog", 46, "Stdz Pre-stir"],
            ["getMethodObject", 49, "Titration EP #"],
            ["getMethodObjectLog", 49, "Titration EP#"],
            ["getCycleObject", 15, "Duration(Min)"],
            ["getCycleObjectLog", 15, "Duration (Min)"],
            ["getResultSummaryObjectTitrantLog", 6, "Duration(Min)"],
            ["getResultSummaryObject", 5, "RSD(1)"],
            ["getResultSummaryObjectTitrantLog", 3, "RSD 1"],
            ["getCycleObjectTitrantLog", 4, "Titrant Conc. "],
            ["getLongTitrationPDFValues", 2, "Date & Time"],
            ["getLongTitrationPDFValues", 104, "Sample Concentration (1)"],
            ["getLongTitrationPDFValuesLog", 104, "Sample Concentration(1)"],
            ["getLongTitrationPDFValues", 203, "RSD (1)"],
            ["getLongTitrationPDFValuesLog", 203, "RSD(1)"],
            ["getLongTitrationPDFValues", 114, "Titration Duration(Minutes)"],
            ["getLongTitrationPDFValues", 207, "Titration Duration (Minutes)"],
            ["getLongTitrationPDFValuesLog", 114, "Titration Duration (Minutes)"],
            ["getLongTitrationPDFValuesLog", 207, "Titration Duration(Minutes)"],
            ["getStandardizationLongReport", 6, "Calibration Date & Time"],
            ["getStandardizationLongReport", 21, "Titrant Pre-dose Volume (Standardization)"],
            ["getStandardizationLongReportLog", 21, "Titrant Pre-dose Volume(Standardization)"],
            ["getStandardizationLongReport", 22, "Titrant Max Total Volume(Standardization)"],
            ["getStandardizationLongReport", 104, "End Point Volume(1)"],
            ["getStandardizationLongReportLog", 107, "End Point Value (2)"],
            ["getStandardizationLongReport", 109, "Standardization Duration(Minutes)"]
        ].map(function (r) { return { tag: r[0] + " " + r[1], builder: r[0], key: r[1], heading: r[2] } })
    }

    function test_joinedHeadings(data) {
        compare(JSON.parse(call(data.builder))[data.key].heading, data.heading)
    }

    // Each builder translates in its own document's context and keeps the
    // fixed pieces; without the catalogue the headings are English again.
    function test_contextsAndFixedPieces() {
        verify(ls.installCatalogue("test"))
        ls.announce()
        var cases = [
            ["getValuesObjectTitration", 16, "[TITRANT CONC.]"],
            ["getValuesObjectTitrationLog", 16, "<TITRANT CONC.>"],
            ["getValuesObjectTitration", 7, "[CALIBRATE LOG] #"],
            ["getValuesObjectTitrantLog", 5, "<CALIBRATE LOG> #"],
            ["getMethodObject", 46, "[STDZ PRE]-[STIR]"],
            ["getMethodObjectLog", 46, "<STDZ PRE>-<STIR>"],
            ["getMethodObject", 49, "[TITRATION EP] #"],
            ["getMethodObjectLog", 49, "<TITRATION EP>#"],
            ["getCycleObject", 15, "[DURATION]([MIN])"],
            ["getCycleObjectTitrantLog", 11, "<DURATION>(<MIN>)"],
            ["getResultSummaryObject", 7, "[RSD](3)"],
            ["getLongTitrationPDFValues", 2, "Date & [TIME]"],
            ["getLongTitrationPDFValuesLog", 114, "<TITRATION DURATION> (<MINUTES>)"],
            ["getStandardizationLongReport", 21, "[TITRANT PRE]-[DOSE VOLUME] ([STANDARDIZATION])"],
            ["getStandardizationLongReportLog", 105, "<END POINT VOLUME> (2)"]
        ]
        for (var i = 0; i < cases.length; ++i)
            compare(JSON.parse(call(cases[i][0]))[cases[i][1]].heading, cases[i][2], cases[i][0] + " " + cases[i][1])

        ls.removeCatalogues()
        ls.announce()
        var builders = allBuilders()
        for (var b = 0; b < builders.length; ++b)
            compare(call(builders[b]), compactList(expectedRows(builders[b])), builders[b])
    }

    function test_englishTitrantConcentrationEndsInABlank() {
        verify(ls.installCatalogue("english"))
        ls.announce()
        compare(JSON.parse(layoutDocument.getValuesObjectTitration())["16"].heading, "Titrant Conc. ")
        compare(JSON.parse(logDocument.getValuesObjectTitrationLog())["16"].heading, "Titrant Conc. ")
        compare(JSON.parse(layoutDocument.getMethodObject())["28"].heading, "Titrant Conc. ")
    }

    // Every label has an entry under its builder's context in each catalogue:
    // English gives it unchanged (but "Titrant Conc.", which gains a blank),
    // the others a trimmed translation; the labels the caption lists share
    // translate alike in both contexts.
    function test_catalogueEntries_data() {
        return catalogues.map(function (c) { return { tag: c, catalogue: c } })
    }

    function test_catalogueEntries(data) {
        var problems = []
        var builders = allBuilders()
        for (var b = 0; b < builders.length; ++b) {
            var labels = labelsOf(builders[b])
            for (var i = 0; i < labels.length; ++i) {
                var text = translation(data.catalogue, contextOf(builders[b]), labels[i])
                var ok
                if (data.catalogue === "english")
                    ok = text === (labels[i] === "Titrant Conc." ? "Titrant Conc. " : labels[i])
                else
                    ok = text.length > 0 && text.trim() === text && text.indexOf("\n") < 0
                if (!ok)
                    problems.push(builders[b] + " " + JSON.stringify(labels[i]) + ": " + JSON.stringify(text))
            }
        }
        var captionLists = ["getCycleObject", "getResultSummaryObject", "getCycleObjectTitrant", "getResultSummaryObjectTitrant"]
        for (var c = 0; c < captionLists.length; ++c) {
            var shared = labelsOf(captionLists[c] + "Log").filter(function (l) {
                return captionLists.some(function (n) { return labelsOf(n).indexOf(l) >= 0 })
            })
            for (var s = 0; s < shared.length; ++s) {
                if (translation(data.catalogue, "ReportPdfJSON", shared[s]) !== translation(data.catalogue, "AllTitrationReportsValues", shared[s]))
                    problems.push("caption " + JSON.stringify(shared[s]) + " translates apart")
            }
        }
        compare(translation(data.catalogue, "ReportPdfJSON", "Stdz ResultUnit"), "Stdz ResultUnit")
        verify(problems.length === 0, problems.join("\n"))
    }

    function test_resultUnitTranslatedInTheLogContextOnly() {
        verify(ls.installCatalogue("chinese"))
        ls.announce()
        var chinese = translation("chinese", "AllTitrationReportsValues", "Stdz ResultUnit")
        verify(chinese.length > 0 && chinese !== "Stdz ResultUnit")
        compare(JSON.parse(layoutDocument.getMethodObject())["35"].heading, "Stdz ResultUnit")
        compare(JSON.parse(logDocument.getMethodObjectLog())["35"].heading, chinese)
    }
}
