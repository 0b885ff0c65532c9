// The horizontal scrollbar of the log tables: handle length and place, clicks
// and drags on the track, and the cases without content to scroll.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"

TestCase {
    id: testCase
    name: "HorizontalScrollBar"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    Component {
        id: stage
        Item {
            property alias view: view
            property alias bar: bar
            property alias content: content
            width: 1366
            height: 704
            Flickable {
                id: view
                width: 1000
                height: 100
                contentWidth: content.width
                contentHeight: 100
                Item { id: content; width: 2000; height: 100 }
            }
            HorizontalCustomScrollBar {
                id: bar
                y: 200
                flickable: view
            }
        }
    }

    Component {
        id: bare
        HorizontalCustomScrollBar {}
    }

    function cleanup() {
        compare(qmlWarnings.take(), [])
    }

    function handleOf(bar) {
        return findChild(bar, "handle")
    }

    function test_cases_data() {
        return [
            { tag: "2000 in 1000", content: 2000, contentX: 0, visible: true, length: 72.5, x: 0 },
            { tag: "scrolled to 500", content: 2000, contentX: 500, visible: true, length: 72.5, x: 36.25 },
            { tag: "scrolled to the end", content: 2000, contentX: 1000, visible: true, length: 72.5, x: 72.5 },
            { tag: "narrower content", content: 800, contentX: 0, visible: false, length: 145, x: 0 },
            { tag: "as wide", content: 1000, contentX: 0, visible: true, length: 145, x: 0 },
            { tag: "no content", content: 0, contentX: 0, visible: false, length: 145, x: 0 }
        ]
    }

    function test_cases(data) {
        var s = createTemporaryObject(stage, testCase)
        s.content.width = data.content
        s.view.contentX = data.contentX
        compare(s.bar.visible, data.visible)
        var handle = handleOf(s.bar)
        compare(handle.width, data.length)
        compare(handle.x, data.x)
        verify(!isNaN(handle.x) && !isNaN(handle.width) && !isNaN(s.view.contentX))
    }

    function test_clickMovesTheContent() {
        var s = createTemporaryObject(stage, testCase)
        var clicker = findChild(s.bar, "clicker")
        // Mouse positions are whole pixels: 29 of 145 is a fifth of the track.
        mouseClick(clicker, 29, 12)
        compare(s.view.contentX, 200)
        compare(handleOf(s.bar).x, 14.5)
    }

    function test_dragToTheEnd() {
        var s = createTemporaryObject(stage, testCase)
        var clicker = findChild(s.bar, "clicker")
        mousePress(clicker, 10, 12)
        for (var x = 20; x <= 160; x += 10)
            mouseMove(clicker, x, 12)
        compare(s.view.contentX, 1000)
        mouseRelease(clicker, 160, 12)
        compare(s.view.contentX, 1000)
        compare(handleOf(s.bar).x, 72.5)
    }

    function test_asWideDoesNotMove() {
        var s = createTemporaryObject(stage, testCase)
        s.content.width = 1000
        var clicker = findChild(s.bar, "clicker")
        mouseClick(clicker, 72.5, 12)
        mousePress(clicker, 10, 12)
        mouseMove(clicker, 60, 12)
        mouseMove(clicker, 100, 12)
        mouseRelease(clicker, 100, 12)
        compare(s.view.contentX, 0)
        compare(handleOf(s.bar).x, 0)
    }

    function test_withoutFlickable() {
        var b = createTemporaryObject(bare, testCase)
        verify(!b.visible)
        compare(handleOf(b).width, 145)
        mouseClick(findChild(b, "clicker"), 50, 12)
        compare(handleOf(b).x, 0)
    }
}
