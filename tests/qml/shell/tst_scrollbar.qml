// The vertical scrollbar's arithmetic: visibility, handle length and position,
// clicks, drags and steps, on a view whose geometry each case sets.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"

TestCase {
    id: testCase
    name: "CustomScrollbar"
    when: windowShown
    visible: true
    width: 400
    height: 400

    property var view
    property var bar

    Component {
        id: viewComponent
        Flickable {
            width: 100
            height: 200
        }
    }

    Component {
        id: barComponent
        CustomScrollbar {
            x: 200
            y: 20
        }
    }

    function setUp(viewHeight, contentHeight, contentY) {
        view = createTemporaryObject(viewComponent, testCase, { height: viewHeight, contentHeight: contentHeight })
        bar = createTemporaryObject(barComponent, testCase, { flickable: view })
        view.contentY = contentY
    }

    function handle() {
        return findChild(bar, "handle")
    }

    function test_geometry_data() {
        return [
            { tag: "content shorter than the view", h: 200, ch: 100, cy: 0, visible: false, length: 145, y: 0 },
            { tag: "four times the view, at the top", h: 200, ch: 800, cy: 0, visible: true, length: 36.25, y: 0 },
            { tag: "four times the view, scrolled", h: 200, ch: 800, cy: 300, visible: true, length: 36.25, y: 54.375 },
            { tag: "four times the view, at the end", h: 200, ch: 800, cy: 600, visible: true, length: 36.25, y: 108.75 },
            { tag: "equal heights", h: 200, ch: 200, cy: 0, visible: true, length: 145, y: 0 },
            { tag: "empty view and content", h: 0, ch: 0, cy: 0, visible: true, length: 145, y: 0 }
        ]
    }

    function test_geometry(data) {
        setUp(data.h, data.ch, data.cy)
        compare(bar.visible, data.visible)
        compare(bar.handleHeight, data.length)
        fuzzyCompare(handle().y, data.y, 1e-9)
    }

    function test_click_data() {
        return [
            { tag: "a fifth down", h: 200, ch: 800, clickY: 29, cy: 120 },
            { tag: "on the handle", h: 200, ch: 800, clickY: 10, cy: 600 * 10 / 145 },
            { tag: "near the end", h: 200, ch: 800, clickY: 116, cy: 480 },
            { tag: "equal heights stay put", h: 200, ch: 200, clickY: 72, cy: 0 }
        ]
    }

    function test_click(data) {
        setUp(data.h, data.ch, 0)
        mouseClick(findChild(bar, "clicker"), 12, data.clickY)
        fuzzyCompare(view.contentY, data.cy, 1e-9)
        verify(!isNaN(handle().y))
        fuzzyCompare(handle().y, data.ch > data.h ? data.cy * (145 - bar.handleHeight) / (data.ch - data.h) : 0, 1e-9)
    }

    function test_drag_data() {
        return [
            { tag: "down a little", startY: 0, from: 10, to: 50, low: 0, high: 40 },
            { tag: "past the end", startY: 0, from: 10, to: 300, low: 108.75, high: 108.75 },
            { tag: "above the top", startY: 300, from: 60, to: -100, low: 0, high: 0 }
        ]
    }

    function test_drag(data) {
        setUp(200, 800, data.startY)
        var clicker = findChild(bar, "clicker")
        mousePress(clicker, 3, data.from)
        var steps = 10
        for (var i = 1; i <= steps; ++i)
            mouseMove(clicker, 3, data.from + (data.to - data.from) * i / steps)
        compare(clicker.drag.active, true)
        // The handle follows the mouse within the bar and the view follows the handle.
        verify(handle().y > data.low - 1e-9 && handle().y <= data.high + 1e-9, handle().y)
        verify(handle().y !== data.startY * 108.75 / 600)
        fuzzyCompare(view.contentY, handle().y * 600 / 108.75, 1e-9)
        mouseRelease(clicker, 3, data.to)
        compare(clicker.drag.active, false)
        // After the drag the handle follows the view again.
        view.contentY = 150
        fuzzyCompare(handle().y, 150 * 108.75 / 600, 1e-9)
    }

    function test_dragWithEqualHeights() {
        setUp(200, 200, 0)
        var clicker = findChild(bar, "clicker")
        mousePress(clicker, 3, 10)
        for (var i = 1; i <= 10; ++i)
            mouseMove(clicker, 3, 10 + 6 * i)
        mouseRelease(clicker, 3, 70)
        compare(view.contentY, 0)
        compare(handle().y, 0)
    }

    function test_steps_data() {
        return [
            { tag: "down a quarter", start: 100, down: true, cy: 150 },
            { tag: "down stops at the end", start: 590, down: true, cy: 600 },
            { tag: "up a quarter", start: 300, down: false, cy: 250 },
            { tag: "up stops at the top", start: 30, down: false, cy: 0 }
        ]
    }

    function test_steps(data) {
        setUp(200, 800, data.start)
        if (data.down)
            bar.scrollDown()
        else
            bar.scrollUp()
        compare(view.contentY, data.cy)
    }
}
