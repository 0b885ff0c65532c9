// The search field of the data log browser: its idle, entry and filtered
// states, the search and reset of the selected kind, and the count label.
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: testCase
    name: "DataLogSearch"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    property var host
    property var browser

    Component {
        id: hostComponent
        DataLogHost {}
    }

    function init() {
        dm.reset()
        host = createTemporaryObject(hostComponent, testCase)
        browser = host.dataLog
        for (var i = 0; i < 10; ++i)
            dm.addLog("Titration", i < 3 ? "ACID Base " + i : "Redox " + i)
        for (var j = 0; j < 4; ++j)
            dm.addLog("Methods", j === 0 ? "Chloride" : "Method " + j)
        browser.visible = true
        compare(qmlWarnings.take(), [])
    }

    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function child(name) {
        var item = findChild(browser, name)
        verify(item, name)
        return item
    }

    // [placeholder, caption, entry, magnifier, close icon] visibility.
    function fieldState() {
        return [child("textInput").visible, child("searchsmall").visible, child("textInputSearchValue").visible,
                child("searchIcon").visible, child("resetbtn").visible]
    }

    readonly property var idle: [true, false, false, true, false]
    readonly property var entry: [false, true, true, true, false]
    readonly property var filtered: [false, true, true, false, true]

    function enterField() {
        mouseClick(child("textInput"))
        compare(fieldState(), entry)
        verify(child("textInputSearchValue").activeFocus)
    }

    function typeQuery(text) {
        var value = child("textInputSearchValue")
        value.forceActiveFocus()
        value.selectAll()
        keyClick(Qt.Key_Delete)
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
        compare(value.text, text)
    }

    function test_transitions() {
        compare(fieldState(), idle)
        enterField()

        // An empty entry does nothing and keeps the focus.
        keyClick(Qt.Key_Return)
        mouseClick(child("searchIcon"))
        compare(fieldState(), entry)
        compare(dm.callCount("searchText:"), 0)
        verify(dm.calls.every(function (c) { return c.indexOf("searchText") < 0 }))

        // Return: filtered, case ignored, the count shows the matches.
        typeQuery("acid")
        keyClick(Qt.Key_Return)
        compare(fieldState(), filtered)
        compare(dm.callCount("searchText:acid"), 1)
        verify(!child("textInputSearchValue").activeFocus)
        compare(child("listview123").count, 3)
        compare(dm.dataCount, 3)
        compare(child("dataCountValue").text, "3")

        // A second search runs on the full list.
        typeQuery("redox")
        keyClick(Qt.Key_Return)
        compare(child("listview123").count, 7)
        compare(child("dataCountValue").text, "7")
        compare(fieldState(), filtered)

        // No match: an empty list and a count of 0. The kind still has logs: Export and Print
        // open their dialogs, whose "All Data" takes every log of the kind.
        typeQuery("nothing")
        keyClick(Qt.Key_Return)
        compare(child("listview123").count, 0)
        compare(child("dataCountValue").text, "0")
        mouseClick(findChild(browser, "exportButton"))
        verify(host.exportDataLogPopUp.visible)
        host.exportDataLogPopUp.visible = false
        mouseClick(findChild(browser, "printButton"))
        verify(host.printLogScreen.visible)
        host.printLogScreen.visible = false
        compare(host.warningPopup.shown, [])

        // The close icon restores the full list, the count and idle.
        mouseClick(child("resetbtn"))
        compare(fieldState(), idle)
        compare(child("listview123").count, 10)
        compare(child("dataCountValue").text, "10")
        verify(!child("textInput").activeFocus)
    }

    // The placeholder holds its prompt: a text that reaches it without the focus gives way
    // to the prompt again. Once assigned, the prompt follows a language change only when
    // the titration or MKA kind is chosen (or the screen is shown again); entering the
    // field works on that prompt, and the entry keeps its text while hidden.
    function test_placeholderKeepsItsPrompt() {
        var placeholder = child("textInput")
        placeholder.text = "acid"
        compare(placeholder.text, "Search")
        verify(!placeholder.activeFocus)

        ls.updateLanguage("Deutsch")
        compare(placeholder.text, "Search")
        mouseClick(child("calibrationBtn"))
        compare(placeholder.text, "Search")
        mouseClick(child("mkaBtn"))
        compare(placeholder.text, "Suche")
        enterField()
        typeQuery("acid")
        mouseClick(child("titrationBtn"))
        compare(placeholder.text, "Suche")
        compare(fieldState(), idle)
        compare(child("textInputSearchValue").text, "acid")
        enterField()
        compare(child("textInputSearchValue").text, "")
        ls.updateLanguage("English")
    }

    function test_magnifierSearches() {
        enterField()
        typeQuery("base")
        mouseClick(child("searchIcon"))
        compare(fieldState(), filtered)
        compare(dm.callCount("searchText:base"), 1)
        compare(child("listview123").count, 3)
    }

    function test_keypadEnterOnlyEndsEditing() {
        enterField()
        typeQuery("acid")
        keyClick(Qt.Key_Enter)
        compare(fieldState(), entry)
        verify(!child("textInputSearchValue").activeFocus)
        verify(dm.calls.every(function (c) { return c.indexOf("searchText") < 0 }))
        compare(child("listview123").count, 10)
    }

    function test_tabSwitchReturnsToIdle() {
        enterField()
        typeQuery("acid")
        keyClick(Qt.Key_Return)
        compare(fieldState(), filtered)
        mouseClick(child("methodsBtn"))
        compare(fieldState(), idle)
        compare(child("dataCountValue").text, "4")
        // Searching the methods kind.
        enterField()
        typeQuery("chlor")
        keyClick(Qt.Key_Return)
        compare(dm.callCount("methodSearch:chlor"), 1)
        compare(child("methodlog").methodmodel.length, 1)
        compare(child("dataCountValue").text, "1")
        // Back on titration the full list is shown again.
        mouseClick(child("titrationBtn"))
        compare(fieldState(), idle)
        compare(child("listview123").count, 10)
        compare(child("textInput").text, "Search")
    }

    function test_searchDispatch_data() {
        return [
            { tag: "Standardization", kind: "Standardization", tab: "standardizationBtn", slot: "searchFieldText", reset: "resetStandardizationLog" },
            { tag: "MKA", kind: "MKA", tab: "mkaBtn", slot: "mkaSearch", reset: "resetMKALog" },
            { tag: "Calibration", kind: "Calibration", tab: "calibrationBtn", slot: "calibrationSearch", reset: "resetCalibrationLog" },
            { tag: "Measurement", kind: "Measurement", tab: "measurementBtn", slot: "measurementSearch", reset: "resetMeasurementLog" }
        ]
    }

    function test_searchDispatch(data) {
        dm.addLog(data.kind, "Alpha")
        dm.addLog(data.kind, "Beta")
        mouseClick(child(data.tab))
        enterField()
        typeQuery("ALP")
        keyClick(Qt.Key_Return)
        compare(dm.callCount(data.slot + ":ALP"), 1)
        compare(child("dataCountValue").text, "1")
        dm.clearCalls()
        mouseClick(child("resetbtn"))
        compare(dm.calls, [data.reset])
        compare(child("dataCountValue").text, "2")
    }
}
