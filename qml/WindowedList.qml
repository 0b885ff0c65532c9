// The rows of a long log table, built only where they can be seen. The list is as tall as
// all its rows, so the Flickable that holds it scrolls it and the scroll bar beside that
// Flickable measures the real content; but it keeps only as many row items as the
// Flickable's view can show and gives each the row that the scroll position puts in its
// place. A row is `rowHeight` high, an expanded row as much more as `expandedExtent` gives
// for its record, so the height of every row is known without building it.
//
// The delegate reads its row from `entryRow`, its record from `entryRecord` and whether it
// is expanded from `entryExpanded`. Rows appended to the list the model holds are taken in
// by grow(), which keeps the rows built, the expanded rows and the current row; a new model
// starts every row collapsed. A row item let go stops at once, before the records it
// showed may be deleted.
import QtQuick 2.7

Item {
    id: list

    // The Flickable whose content this list is; only its view's rows are built.
    property Flickable flickable
    // The rows: a list of records (such as a list property of the data service), or 0.
    property var model: 0
    property Component delegate
    property real rowHeight: 40
    // Height an expanded row adds below itself, for its record.
    property var expandedExtent: function (record) { return 0 }
    property int currentIndex: -1

    readonly property int count: shownCount
    readonly property real contentHeight: shownCount * rowHeight + extraHeight
    // Holds the row items.
    readonly property alias contentItem: rowItems

    // The rows taken from the model at the last new model or grow().
    property int shownCount: 0
    // Expanded rows in row order: { row, extra }.
    property var expansions: []
    property real extraHeight: 0
    // The first and last record taken, in an array (which does not follow the records'
    // lifetime), to tell an appended list from another one.
    property var endRecords: []
    readonly property int slotsWanted: Math.ceil((flickable ? flickable.height : height) / rowHeight) + 2

    height: contentHeight

    onModelChanged: reload()
    onVisibleChanged: layout()
    onSlotsWantedChanged: {
        rowEntries.clear()
        layout()
    }

    Connections {
        target: list.flickable
        function onContentYChanged() { list.layout() }
    }

    // One entry per row item: the row it shows, its record and whether it is expanded. The
    // item of entry k shows a row r with r % (number of entries) equal to k, so scrolling
    // by a row gives one item another row and leaves the others as they are.
    ListModel {
        id: rowEntries
    }

    Item {
        id: rowItems
        width: list.width
        height: list.height

        Repeater {
            id: rowRepeater
            model: rowEntries
            delegate: list.delegate
        }
    }

    function lengthOf(rows) {
        return rows && rows.length !== undefined ? rows.length : 0
    }

    function recordAt(row) {
        return row >= 0 && row < lengthOf(model) ? model[row] : null
    }

    // True when `rows` begins with the rows this list has taken from its model, that is,
    // when rows have only been appended since.
    function holdsStartOf(rows) {
        if (!model || lengthOf(rows) < shownCount)
            return false
        return shownCount === 0 || (rows[0] === endRecords[0] && rows[shownCount - 1] === endRecords[1])
    }

    // The model's list has grown at its end: its new rows are taken in.
    function grow() {
        takeCount()
        layout()
    }

    // Rows of another list: every row collapsed, none current, the view at the top.
    function reload() {
        takeCount()
        expansions = []
        extraHeight = 0
        currentIndex = -1
        if (!visible)
            rowEntries.clear()
        if (flickable)
            flickable.contentY = 0
        layout(true)
    }

    function takeCount() {
        shownCount = lengthOf(model)
        endRecords = shownCount > 0 ? [model[0], model[shownCount - 1]] : []
    }

    function isExpanded(row) {
        for (var i = 0; i < expansions.length; ++i) {
            if (expansions[i].row === row)
                return true
        }
        return false
    }

    // Expands or collapses `row`; the rows below move by the height it gains or loses.
    function setExpanded(row, expanded) {
        var kept = expansions.filter(function (entry) { return entry.row !== row })
        if (expanded) {
            kept.push({ row: row, extra: expandedExtent(recordAt(row)) })
            kept.sort(function (a, b) { return a.row - b.row })
        }
        expansions = kept
        var extra = 0
        for (var i = 0; i < kept.length; ++i)
            extra += kept[i].extra
        extraHeight = extra
        var at = entryOf(row)
        if (at >= 0)
            rowEntries.setProperty(at, "entryExpanded", expanded)
        keepInBounds()
        layout()
    }

    // Top of `row` in the list.
    function rowTop(row) {
        var top = row * rowHeight
        for (var i = 0; i < expansions.length && expansions[i].row < row; ++i)
            top += expansions[i].extra
        return top
    }

    // The row at height `y` of the list, within the rows there are.
    function rowAt(y) {
        var above = 0
        for (var i = 0; i < expansions.length; ++i) {
            var top = expansions[i].row * rowHeight + above
            if (y < top)
                break
            if (y < top + rowHeight + expansions[i].extra)
                return expansions[i].row
            above += expansions[i].extra
        }
        return Math.max(0, Math.min(shownCount - 1, Math.floor((y - above) / rowHeight)))
    }

    // The entry of the row item that shows `row`, or -1.
    function entryOf(row) {
        for (var i = 0; i < rowEntries.count; ++i) {
            if (rowEntries.get(i).entryRow === row)
                return i
        }
        return -1
    }

    // The row item that shows `row`, or null when the row is not built.
    function itemAtIndex(row) {
        var at = entryOf(row)
        return at >= 0 ? rowRepeater.itemAt(at) : null
    }

    function keepInBounds() {
        if (!flickable)
            return
        var end = Math.max(0, contentHeight - flickable.height)
        if (flickable.contentY > end)
            flickable.contentY = end
    }

    // Gives the rows in the Flickable's view their row items; a list nobody sees builds
    // none. With `retake` every item takes its row again (another list was given).
    function layout(retake) {
        if (!delegate || !visible)
            return
        if (lengthOf(model) < shownCount) {
            // Rows went without a signal: the list is taken as another one.
            reload()
            return
        }
        var wanted = Math.min(slotsWanted, shownCount)
        if (rowEntries.count > wanted)
            rowEntries.remove(wanted, rowEntries.count - wanted)
        if (wanted === 0)
            return
        var first = Math.max(0, Math.min(rowAt(flickable ? flickable.contentY : 0), shownCount - wanted))
        var base = first % wanted
        for (var at = 0; at < wanted; ++at) {
            var row = first + (at - base + wanted) % wanted
            var entry = { entryRow: row, entryRecord: recordAt(row), entryExpanded: isExpanded(row) }
            if (at >= rowEntries.count)
                rowEntries.append(entry)
            else if (retake || rowEntries.get(at).entryRow !== row)
                rowEntries.set(at, entry)
            var item = rowRepeater.itemAt(at)
            if (item)
                item.y = rowTop(row)
        }
    }
}
