// The setup parameter pane, the titrant parameter pane and the cycle graph of
// the data log browser: scroll bars, tab colours, the graph button when the
// graph goes, and a stored cycle image on screen.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "SetupPanes"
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

    function setup() {
        return child("titrationsetup")
    }

    // The titrant page's bar by the height of its rows against the 148-pixel
    // view: lower hides it, as high or higher shows it.
    function test_titrantScrollBar_data() {
        return [
            { tag: "7 rows, lower", rows: 7, viewHeight: 148, shown: false },
            { tag: "7 rows, as high", rows: 7, viewHeight: 140, shown: true },
            { tag: "8 rows, higher", rows: 8, viewHeight: 148, shown: true },
            { tag: "no row", rows: 0, viewHeight: 148, shown: false }
        ]
    }

    function test_titrantScrollBar(data) {
        dm.addLog("Titration", "a")
        browser.visible = true
        setup().parameter.height = data.viewHeight
        dm.setPaneRows(1, data.rows)
        setup().titrantParameter.model = dm.titrantList
        mouseClick(child("titrantTabArea", setup()))
        compare(setup().titrantScroll.visible, data.shown)
        compare(setup().titrantParam.visible, true)
        compare(String(setup().titrantParametersBtn.color), "#8f8f8f")
        compare(String(setup().titrationParametersBtn.color), "#aeb3b4")
        // The titration page shows its bar whatever its length.
        mouseClick(child("titrationTabArea", setup()))
        verify(setup().titrationScroll.visible)
        compare(setup().image6.x, 214)
    }

    // Each tab's colour follows its page's visibility, also when the browser
    // around it is hidden and shown.
    function test_tabColoursFollowThePages() {
        dm.addLog("Titration", "a")
        browser.visible = true
        var pane = setup()
        pane.titrantParam.visible = false
        compare(String(pane.titrantParametersBtn.color), "#aeb3b4")
        pane.titrantParam.visible = true
        compare(String(pane.titrantParametersBtn.color), "#8f8f8f")
        pane.titrationParam.visible = true
        compare(String(pane.titrationParametersBtn.color), "#8f8f8f")
        browser.visible = false
        compare([pane.titrantParametersBtn.color, pane.titrationParametersBtn.color].map(String),
                ["#aeb3b4", "#aeb3b4"])
        verify(!pane.image6.visible)
    }

    function test_hoverRestoresTheClickedTab() {
        dm.addLog("Titration", "a")
        browser.visible = true
        var tab = child("titrationTabArea", setup())
        mouseMove(tab, 10, 10)
        compare(String(setup().titrationParametersBtn.color), "#8f8f8f")
        mouseMove(browser, 5, 400)
        compare(String(setup().titrationParametersBtn.color), "#aeb3b4")
    }

    // Every route that hides the graph leaves the Graph button unmarked.
    function test_graphHidden_data() {
        return [
            { tag: "Tabular Data", hide: function () { mouseClick(child("tabbutton")) } },
            { tag: "another kind", hide: function () { mouseClick(child("calibrationBtn")) } },
            { tag: "row toggle", hide: function () {
                var list = child("listview123")
                mouseClick(findChild(list.itemAtIndex(0), "logRowArea"), 300, 20)
            } },
            { tag: "Export", hide: function () { mouseClick(child("exportButton")) } },
            { tag: "directly", hide: function () { host.graphForStandardardization.visible = false } }
        ]
    }

    function test_graphHidden(data) {
        dm.addLog("Titration", "a")
        browser.visible = true
        mouseClick(child("graphButton"))
        verify(host.graphForStandardardization.visible)
        mouseMove(browser, 5, 400)
        data.hide()
        verify(!host.graphForStandardardization.visible)
        compare(String(child("graphButton").color), "#aeb3b4")
    }

    function base64Bytes(text) {
        var alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
        var bytes = []
        var bits = 0
        var value = 0
        for (var i = 0; i < text.length && text[i] !== "="; ++i) {
            value = (value << 6) | alphabet.indexOf(text[i])
            bits += 6
            if (bits >= 8) {
                bits -= 8
                bytes.push((value >> bits) & 0xff)
            }
        }
        return new Uint8Array(bytes).buffer
    }

    // A stored PNG reaches the screen through the data service's data URL, no
    // larger than the graph's frame.
    function test_cycleImageIsShown() {
        var log = dm.addLog("Titration", "a")
        var cycle = dm.addCycle(log)
        cycle.graphPoints = "(0|1),(1|2)"
        cycle.cycleImage = base64Bytes("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==")
        browser.visible = true
        var row = child("listview123").itemAtIndex(0)
        mouseClick(findChild(row, "logRowArea"), 300, 20)
        var loader = findChild(row, "subItemLoader")
        tryVerify(function () { return loader.item !== null }, Waits.outcomeMs)
        waitForItemPolished(loader.item, Waits.outcomeMs)
        var cycleRow = null
        for (var i = 0; i < loader.item.children.length; ++i) {
            if (loader.item.children[i].objectName === "cycleRow")
                cycleRow = loader.item.children[i]
        }
        mouseClick(findChild(cycleRow, "cycleRowArea"), 300, 20)
        var image = host.graphForStandardardization.imageFromCycle
        verify(String(image.source).indexOf("data:image/jpg;base64,iVBOR") === 0)
        tryCompare(image, "status", Image.Ready, Waits.outcomeMs)
        verify(image.sourceSize.width <= 248 && image.sourceSize.height <= 220)
        verify(host.graphForStandardardization.visible)
    }

    function test_titrantPane() {
        dm.addLog("Standardization", "s")
        browser.visible = true
        mouseClick(child("standardizationBtn"))
        var pane = child("titrantparameters")
        verify(pane.visible)
        dm.setPaneRows(1, 3)
        pane.listviewTitrantParameters.model = dm.titrantList
        compare(pane.listviewTitrantParameters.count, 3)
        var row = pane.listviewTitrantParameters.itemAtIndex(0)
        compare(findChild(row, "titrantHeading").text, "Row 1  :   ")
        compare(findChild(row, "titrantNameValue").textFormat, Text.PlainText)
        // Few rows: no bar.
        verify(!child("titrantParameterScroll", pane).visible)
    }

    // The horizontal bars of the other tables: the handle by the view's share
    // of the content on the bar's own track.
    function test_tableHandles_data() {
        return [
            { tag: "standardisation", table: "standLog", flickable: "standardScrollView", bar: "standHorizontalScroll", track: 982 },
            { tag: "MKA", table: "mkaLog", flickable: "mkaScrollView", bar: "mkaHorizontalScroll", track: 982 },
            { tag: "measurement", table: "measureLog", flickable: "measurementScrollView", bar: "measureHorizontalScroll", track: 1300 }
        ]
    }

    function test_tableHandles(data) {
        browser.visible = true
        var view = child(data.table)[data.flickable]
        var bar = child(data.bar)
        view.contentWidth = view.width * 4
        fuzzyCompare(bar.handleWeight, data.track / 4, 0.01)
        view.contentWidth = view.width - 1
        compare(bar.handleWeight, data.track)
    }
}
