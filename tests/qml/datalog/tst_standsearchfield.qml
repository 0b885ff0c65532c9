// Standardisation search field: idle, entry and filtered states, the two
// search triggers, reset, and both instances (the browser's, whose search box
// loses focus on a search, and the main window's, which has none).
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"

TestCase {
    id: testCase
    name: "StandSearchField"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    // The fields made here stand where the main window's instance stands: no
    // browser search box is in reach.
    property var field

    TextInput {
        id: otherInput
        width: 100
        height: 20
    }

    Component {
        id: fieldComponent
        SearchFieldForStandardization {}
    }

    Component {
        id: hostComponent
        DataLogHost {}
    }

    function init() {
        dm.reset()
        dm.addLog("Standardization", "NaOH")
        dm.addLog("Standardization", "HCl")
        dm.addLog("Standardization", "phosphate")
        field = createTemporaryObject(fieldComponent, testCase)
        dm.clearCalls()
        compare(qmlWarnings.take(), [])
    }

    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function child(name, parent) {
        var item = findChild(parent || field, name)
        verify(item, name)
        return item
    }

    function state() {
        return ["textInput", "searchsmall", "textInputSearchValue", "searchIcon", "resetbtn"].map(function (name) {
            return child(name).visible
        })
    }

    readonly property var idle: [true, false, false, true, false]
    readonly property var entry: [false, true, true, true, false]
    readonly property var filtered: [false, true, true, false, true]

    function type(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function enter(text) {
        mouseClick(child("textInput"))
        compare(state(), entry)
        verify(child("textInputSearchValue").activeFocus)
        compare(child("textInputSearchValue").text, "")
        if (text)
            type(text)
    }

    function test_idleToEntry() {
        compare(state(), idle)
        enter()
        // Leaving the entry keeps the field in entry.
        otherInput.forceActiveFocus()
        compare(state(), entry)
    }

    function test_emptyEntryDoesNothing() {
        enter()
        keyClick(Qt.Key_Return)
        mouseClick(child("searchIcon"))
        compare(dm.calls, [])
        compare(state(), entry)
    }

    function test_searchTriggers_data() {
        return [
            { tag: "Return", trigger: function () { keyClick(Qt.Key_Return) }, searches: true },
            { tag: "search button", trigger: function () { mouseClick(child("searchIcon")) }, searches: true },
            { tag: "keypad Enter", trigger: function () { keyClick(Qt.Key_Enter, Qt.KeypadModifier) }, searches: false }
        ]
    }

    function test_searchTriggers(data) {
        enter("ph")
        data.trigger()
        if (data.searches) {
            compare(dm.calls, ["searchFieldText:ph"])
            compare(dm.standLogList.length, 1)
            compare(state(), filtered)
            verify(!child("textInputSearchValue").activeFocus)
        } else {
            compare(dm.calls, [])
            compare(state(), entry)
        }
    }

    // A second search starts from the full list; reset returns to idle.
    function test_searchAgainAndReset() {
        enter("NaOH")
        keyClick(Qt.Key_Return)
        compare(dm.standLogList.length, 1)
        mouseClick(child("textInputSearchValue"))
        keyClick(Qt.Key_A, Qt.ControlModifier)
        type("H")
        keyClick(Qt.Key_Return)
        compare(dm.calls, ["searchFieldText:NaOH", "searchFieldText:H"])
        compare(dm.standLogList.length, 3)
        compare(state(), filtered)
        // Every case here runs in the main window's place, without a script error
        // (cleanup fails on any warning).
        mouseClick(child("resetbtn"))
        compare(dm.calls[2], "resetStandardizationLog")
        compare(dm.standLogList.length, 3)
        compare(state(), idle)
        compare(child("textInput").text, "Search")
    }

    // The browser's own instance: a search takes the focus from the browser's search box.
    function test_browserInstance() {
        var host = createTemporaryObject(hostComponent, testCase)
        var browser = host.dataLog
        var instance = null
        for (var i = 0; i < browser.children.length; ++i) {
            if (browser.children[i].searchValue !== undefined && browser.children[i].textinSearchField !== undefined)
                instance = browser.children[i]
        }
        verify(instance)
        browser.textinSearch.focus = true
        instance.updateFilter("HCl")
        verify(!browser.textinSearch.focus)
        compare(dm.calls.indexOf("searchFieldText:HCl") >= 0, true)
    }
}
