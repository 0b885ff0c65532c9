// The method parameter panes of the data log browser: the pane buttons, the
// pointer, the scroll bars and the reset when the Methods kind is entered.
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: testCase
    name: "DataLogMethodPanes"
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
        dm.addLog("Methods", "Chloride")
        browser.visible = true
        dm.clearCalls()
        mouseClick(child("methodsBtn"))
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

    // What a method row click does: the rows are built, the models set again.
    function chooseMethod(titrationRows) {
        dm.setPaneRows(0, 9)
        dm.setPaneRows(1, 29)
        dm.setPaneRows(2, titrationRows)
        browser.electrodeListfromMethod.model = dm.electrodeList
        browser.titrantListfromMethod.model = dm.titrantList
        browser.titrationlistfromMethod.model = dm.titrationList
    }

    // methodelectrode, the button colours, the pointer and the visible pane agree.
    function checkPane(pane, pointerX) {
        compare(browser.methodelectrode, pane)
        compare(child("image51").x, pointerX)
        var panes = { electrode: "electrodeRectangle", titration: "titraionRectangle", titrant: "titrantRectangle" }
        var buttons = { electrode: [browser.electRoundRect, browser.electButton],
                        titration: [browser.titrationRoundRect, browser.titrationButton],
                        titrant: [browser.titrantRoundRect, browser.titrantButton] }
        for (var name in panes) {
            compare(child(panes[name]).visible, name === pane, name)
            var colour = name === pane ? "#8f8f8f" : "#aeb3b4"
            compare(String(buttons[name][0].color), colour, name)
            compare(String(buttons[name][1].color), colour, name)
        }
    }

    function test_enteringMethodsShowsTheElectrodePane() {
        verify(child("methodRect").visible)
        compare(child("methodRect").width, 812)
        verify(child("methodRectangle").visible)
        checkPane("electrode", 55)
        compare(child("electrodeList").count, 0)
        compare(dm.callCount("resetParameters"), 1)
    }

    function test_noMethodsHidesThePanes() {
        dm.reset()
        mouseClick(child("titrationBtn"))
        mouseClick(child("methodsBtn"))
        verify(child("methodRect").visible)
        verify(!child("methodRectangle").visible)
        verify(child("noLog").visible)
    }

    function test_scrollBar_data() {
        return [
            { tag: "24 rows", rows: 24, bar: false },
            { tag: "25 rows", rows: 25, bar: true }
        ]
    }

    function test_scrollBar(data) {
        chooseMethod(data.rows)
        mouseClick(browser.titrationButton)
        checkPane("titration", 217)
        compare(browser.scrollBarTitration.visible, data.bar)
        verify(!browser.scrollBarTitrant.visible)
        mouseClick(browser.titrantRoundRect)
        checkPane("titrant", 375)
        verify(!browser.scrollBarTitration.visible)
        verify(browser.scrollBarTitrant.visible, "29 titrant rows scroll")
    }

    function test_buttons_data() {
        return [
            { tag: "titration strip", button: "titrationButton", pane: "titration", x: 217 },
            { tag: "titration round", button: "titrationRoundRect", pane: "titration", x: 217 },
            { tag: "titrant strip", button: "titrantButton", pane: "titrant", x: 375 },
            { tag: "titrant round", button: "titrantRoundRect", pane: "titrant", x: 375 },
            { tag: "electrode strip", button: "electButton", pane: "electrode", x: 59 },
            { tag: "electrode round", button: "electRoundRect", pane: "electrode", x: 59 }
        ]
    }

    function test_buttons(data) {
        chooseMethod(30)
        mouseClick(browser.titrantButton)
        mouseClick(browser[data.button])
        checkPane(data.pane, data.x)
        // Switching never changes the rows.
        compare(child("titrationlist").count, 30)
        compare(child("electrodeList").count, 9)
    }

    function test_hover() {
        mouseMove(browser.titrantRoundRect, 10, 10)
        compare(String(browser.titrantRoundRect.color), "#8f8f8f")
        compare(String(browser.titrantButton.color), "#8f8f8f")
        mouseMove(browser, 5, 400)
        compare(String(browser.titrantRoundRect.color), "#aeb3b4")
        compare(String(browser.titrantButton.color), "#aeb3b4")
        mouseMove(browser.electRoundRect, 10, 10)
        mouseMove(browser, 5, 400)
        compare(String(browser.electRoundRect.color), "#8f8f8f")
    }

    function test_rowTexts() {
        chooseMethod(3)
        var row = findChild(child("electrodeList"), "")
        var list = child("electrodeList")
        verify(list.count === 9)
        compare(dm.electrodeList[0].heading, "Row 1")
    }
}
