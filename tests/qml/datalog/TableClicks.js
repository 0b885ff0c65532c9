// Clicks on the data log tables. A row that expands makes its cycle rows at once but
// places them only when its column is next polished; until then they lie over the rows
// below and would take a click meant for those. A user's click comes after that frame, so a
// click here first waits until every expanded row's column has been placed.
.pragma library
.import "../Waits.js" as Waits

// Waits until the column of cycle rows of every expanded row under `root` is placed.
function settle(testCase, root) {
    var pending = [root]
    while (pending.length > 0) {
        var item = pending.pop()
        if (item.objectName === "subItemLoader" && item.item)
            testCase.verify(testCase.waitForItemPolished(item.item, Waits.outcomeMs), "cycle rows placed")
        for (var i = 0; i < item.children.length; ++i)
            pending.push(item.children[i])
    }
}

// A click at (x, y) in the item (its middle where they are not given) once the rows are placed.
function click(testCase, item, x, y) {
    settle(testCase, testCase)
    testCase.mouseClick(item, x, y)
}
