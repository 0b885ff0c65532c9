// The method log table of the data log browser: a row click fills the method
// pane from that row's method and opens its electrode page; bar highlights.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits
import "TableClicks.js" as TableClicks
import "qrc:/LogUnits.js" as Units

TestCase {
    id: testCase
    name: "MethodTable"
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
        compare(qmlWarnings.take(), [])
    }

    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function child(name, parent) {
        var item = findChild(parent || browser, name)
        verify(item, name)
        return item
    }

    function addMethods() {
        var methods = []
        var settings = [["pH", "Fixed Volume"], ["ISE-MKA", "Fixed Weight"]]
        for (var i = 0; i < settings.length; ++i) {
            var method = dm.addLog("Methods", "method " + i)
            method.count = settings.length - i
            method.electrodeSetupModel.electrodeType = settings[i][0]
            method.titrationSetupModel.sampleAmount = settings[i][1]
            method.titrationSetupModel.mcreatedAt = new Date(2021, 4, 3 + i, 10, 0, 0)
            method.titrantSetupModel.concInputMode_Unit = "M" + i
            methods.push(method)
        }
        browser.visible = true
        mouseClick(child("methodsBtn"))
        return methods
    }

    function bar(index) {
        var list = child("methodList")
        tryVerify(function () { return list.itemAtIndex(index) !== null }, Waits.outcomeMs)
        return findChild(list.itemAtIndex(index), "methodBar")
    }

    function clickRow(index) {
        TableClicks.click(testCase, bar(index), 300, 20)
    }

    function test_rowClickFillsThePane() {
        var methods = addMethods()
        // Another page open before the click.
        mouseClick(child("titrantRoundRect"))
        verify(child("titrantRectangle").visible)
        clickRow(0)
        dm.clearCalls()
        clickRow(1)
        var m = methods[1]
        compare(dm.calls, ["getelectrodeList", "gettitrantionList", "gettitrantList"])
        compare(dm.arguments("getelectrodeList")[0], JSON.stringify(m.electrodeSetupModel))
        compare(JSON.parse(dm.arguments("getelectrodeList")[1])["1"].value, "electrodeName")
        compare(dm.arguments("getelectrodeList")[2], Qt.formatDateTime(m.electrodeSetupModel.mcreatedAt))
        var titration = dm.arguments("gettitrantionList")
        compare(titration[0], JSON.stringify(m.titrationSetupModel))
        compare(titration[2], JSON.stringify(m.electrodeSetupModel))
        compare(titration[3], Units.titrationMap(m.electrodeSetupModel, m.titrantSetupModel, m.titrationSetupModel))
        compare(JSON.parse(titration[3]).sampleAmountValue_Unit, "grams")
        compare(titration[4], Qt.formatDateTime(m.titrationSetupModel.mcreatedAt))
        var titrant = dm.arguments("gettitrantList")
        compare(titrant[0], JSON.stringify(m.titrantSetupModel))
        compare(titrant[2], Units.titrantMap(m.titrantSetupModel))
        compare(JSON.parse(titrant[2]).concInputMode_Unit, "M1")
        compare(titrant[3], "ISE-MKA")
        // The builders announce nothing: the pane shows the rows through the assignments.
        compare(child("electrodeList").count, 9)
        compare(child("titrantList").count, 29)
        compare(child("titrationlist").count, 49)
        // The electrode page, whichever page was open.
        verify(child("electrodeRectangle").visible)
        verify(!child("titrantRectangle").visible)
        verify(!child("titraionRectangle").visible)
        verify(!child("scrollBarTitrant").visible)
        verify(!child("scrollBarTitration").visible)
        compare(child("image51").x, 59)
        compare(browser.methodelectrode, "electrode")
        compare([child("electRoundRect").color, child("titrantRoundRect").color, child("titrationRoundRect").color].map(String),
                ["#8f8f8f", "#aeb3b4", "#aeb3b4"])
        // A second click on the current row runs it all again.
        dm.clearCalls()
        clickRow(1)
        compare(dm.calls, ["getelectrodeList", "gettitrantionList", "gettitrantList"])
    }

    function test_barHighlights() {
        addMethods()
        clickRow(1)
        compare(String(bar(1).color), "#c7d9e4")
        compare(String(bar(0).color), "#e2e4e4")
        mouseMove(bar(0), 300, 20)
        compare(String(bar(0).color), "#c7d9e4")
        mouseMove(browser, 5, 680)
        compare(String(bar(0).color), "#e2e4e4")
        mouseMove(bar(1), 300, 20)
        mouseMove(browser, 5, 680)
        compare(String(bar(1).color), "#c7d9e4", "the current bar stays highlighted")
        compare(findChild(bar(1), "methodCell2").text, "method 1")
        compare(findChild(bar(1), "methodCell2").textFormat, Text.PlainText)
        compare(findChild(bar(1), "methodCell1").text, "1")
    }
}
