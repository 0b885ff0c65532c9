// The method log export: which methods a choice names, the eleven arguments of each
// report call, the progress counters and the end of the run in the progress popup.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

ExportCase {
    name: "ExportMethods"

    readonly property string numbersMessage: "Enter the numbers of two logs shown,\nthe lower number first"
    // Ids of the twelve methods, newest first: the method numbered n has methodIds[12 - n].
    readonly property var methodIds: [140, 12, 77, 31, 205, 64, 9, 118, 53, 86, 2, 171]

    function daysAgo(days, hour, minute) {
        var now = new Date()
        return new Date(now.getFullYear(), now.getMonth(), now.getDate() - days, hour, minute || 0)
    }

    // Twelve methods numbered 12 (the newest) down to 1; `changedAt(number)` gives the
    // time of a method's last change, `keyOf(number)` its search key.
    function fillMethods(changedAt, keyOf) {
        loadMethods(0, 12, changedAt, keyOf)
    }

    // What the loader's ticks add: the methods numbered 12 - from down to 12 - to + 1, in load
    // order, as fillMethods() makes them.
    function loadMethods(from, to, changedAt, keyOf) {
        for (var i = from; i < to; ++i) {
            var number = 12 - i
            var method = dm.addLog("Methods", keyOf ? keyOf(number) : "method")
            method.id = methodIds[i]
            method.count = number
            method.methodName = "Method " + number
            method.mupdatedAt = changedAt ? changedAt(number) : new Date(2024, 2, number, 8, 30)
            method.electrodeSetupModel.electrodeName = "Electrode " + number
        }
    }

    // The numbers of the methods reported, in call order.
    function reported() {
        return reportController.methodReports.map(function (call) {
            return Number(call[8].substring("Method ".length))
        })
    }

    function exportMethodsNow() {
        actionClick()
        verify(progress.visible)
        // The dialog's timer would run the export two seconds later.
        control("exportTimer").stop()
        dialog.reportPrint()
        // The methods are handed over a few per turn of the event loop.
        tryVerify(function () { return dialog.methodsToHand.length === 0 && !control("methodTurn").running },
                  Waits.outcomeMs)
    }

    function chooseDays(period, from, to) {
        control("exportDropdown").currentIndex = 2
        click(control(period))
        if (period === "customRadioButton") {
            if (from !== "")
                pickDate("fromdateRectangle", from)
            pickDate("toDateRectangle", to)
        }
    }

    function test_selection_data() {
        var atDays = function (days) {
            return function (number) { return number <= days.length ? daysAgo(days[number - 1], 12) : daysAgo(400, 12) }
        }
        // Methods 1 to 5 changed at these moments of March 2024; the others much earlier.
        var march = function (number) {
            var at = [new Date(2024, 1, 29, 23, 59), new Date(2024, 2, 1, 0, 0), new Date(2024, 2, 3, 10, 0),
                      new Date(2024, 2, 5, 9, 0), new Date(2024, 2, 6, 0, 0)]
            return number <= at.length ? at[number - 1] : new Date(2023, 0, 1, 12, 0)
        }
        var all = [12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1]
        return [
            { tag: "All Data", range: 0, methods: all },
            // Every method, whatever the search shows.
            { tag: "All Data after a search", range: 0, search: [12, 8, 3], methods: all },
            { tag: "All Data after a search that shows none", range: 0, search: [12, 8, 3], searchText: "nothing",
              methods: all },
            { tag: "2 to 5", numbers: ["2", "5"], methods: [2, 3, 4, 5] },
            { tag: "2 to 10", numbers: ["2", "10"], methods: [2, 3, 4, 5, 6, 7, 8, 9, 10] },
            { tag: "3 to 3", numbers: ["3", "3"], methods: [3] },
            { tag: "1 to 12", numbers: ["1", "12"], methods: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12] },
            { tag: "3 to 8 after a search", numbers: ["3", "8"], search: [12, 8, 3], methods: [3, 8] },
            { tag: "30 Days", period: "thirtyDaysRadioButton", changedAt: atDays([0, 29, 30, 31]),
              methods: [3, 2, 1] },
            { tag: "10 Days", period: "tenDaysRadioButton", changedAt: atDays([10, 11, 0]), methods: [3, 1] },
            { tag: "60 Days", period: "sixtyDaysRadioButton", changedAt: atDays([61, 60, 59]), methods: [3, 2] },
            { tag: "Custom 2024-03-01 to 2024-03-05", period: "customRadioButton", days: ["2024-03-01", "2024-03-05"],
              changedAt: march, methods: [4, 3, 2] },
            { tag: "Custom, one day", period: "customRadioButton", days: ["2024-03-03", "2024-03-03"],
              changedAt: march, methods: [3] },
            { tag: "Custom without a from-date", period: "customRadioButton", days: ["", "2024-03-01"],
              changedAt: march, methods: all.filter(function (n) { return n !== 3 && n !== 4 && n !== 5 }) }
        ]
    }

    function test_selection(data) {
        fillMethods(data.changedAt,
                    data.search ? function (number) { return data.search.indexOf(number) >= 0 ? "kept" : "other" }
                                : undefined)
        if (data.search)
            dm.methodSearch(data.searchText || "kept")
        openDialog(4)
        if (data.numbers)
            setNumbers(data.numbers[0], data.numbers[1])
        else if (data.period)
            chooseDays(data.period, data.days ? data.days[0] : "", data.days ? data.days[1] : "")
        else
            control("exportDropdown").currentIndex = data.range

        exportMethodsNow()

        compare(reported(), data.methods)
        compare(reportController.requests, [])
        tryVerify(function () { return host.warningPopup.shown.length === 1 }, Waits.outcomeMs)
        compare(lastShown(), ["Export Complete", "Export is completed"])
        verify(!progress.visible)
    }

    function test_arguments() {
        fillMethods()
        host.dataLog.titratorName = "Bench 7"
        openDialog(4)
        exportMethodsNow()

        var calls = reportController.methodReports
        compare(calls.length, 12)
        var methods = dm.methodLogList
        var rows = host.reportValuesPage.getMethodTextObject()
        for (var i = 0; i < 12; ++i) {
            var method = methods[i]
            var call = calls[i]
            compare(call.length, 11)
            compare(call[0], method.id)
            compare(call[1], JSON.stringify(method.electrodeSetupModel))
            verify(call[1].indexOf("Electrode " + method.count) >= 0, call[1])
            compare(call[2], JSON.stringify(method.titrantSetupModel))
            compare(call[3], JSON.stringify(method.titrationSetupModel))
            compare(call[4], JSON.stringify(setup))
            // The header object as the row builders make it; only its clock texts may
            // have moved on since the call.
            var header = JSON.parse(call[5])
            var expected = JSON.parse(host.reportValuesPage.createObjectForPdfLog(
                method.electrodeSetupModel, method.titrantSetupModel, method.titrationSetupModel, method,
                JSON.stringify(setup), 1))
            delete header.currentTimeText
            delete expected.currentTimeText
            compare(header, expected)
            compare(header.methodName, "Method " + method.count)
            compare(call[6], rows)
            compare(call[7].getTime(), method.mupdatedAt.getTime())
            compare(call[8], method.methodName)
            compare(call[9].getTime(), dialog.dateTime.getTime())
            compare(call[10], "Bench 7")
        }
    }

    function test_refused_data() {
        return [
            { tag: "5 to 2", numbers: ["5", "2"] },
            { tag: "0 to 5", numbers: ["0", "5"] },
            { tag: "2 to 13", numbers: ["2", "13"] },
            { tag: "empty to 5", numbers: ["", "5"] },
            { tag: "a number no shown method carries", numbers: ["4", "8"], search: [12, 8, 3] },
            { tag: "custom days, the from-date after the to-date", days: ["2024-03-05", "2024-03-04"],
              message: "Choose a first day of the range\nno later than its last day" }
        ]
    }

    function test_refused(data) {
        fillMethods(undefined,
                    data.search ? function (number) { return data.search.indexOf(number) >= 0 ? "kept" : "other" }
                                : undefined)
        if (data.search)
            dm.methodSearch("kept")
        openDialog(4)
        if (data.days)
            chooseDays("customRadioButton", data.days[0], data.days[1])
        else
            setNumbers(data.numbers[0], data.numbers[1])
        actionClick()
        verifyRefused(data.message || numbersMessage)
        compare(reportController.methodReports, [])
    }

    function test_noMethodInRange() {
        fillMethods(function (number) { return daysAgo(100 + number, 12) })
        openDialog(4)
        chooseDays("thirtyDaysRadioButton")
        exportMethodsNow()
        compare(reportController.methodReports, [])
        tryVerify(function () { return host.warningPopup.shown.length === 1 }, Waits.outcomeMs)
        compare(lastShown(), ["Warning", "No log lies in the chosen range"])
        verify(!progress.visible)
    }

    // A long export hands its methods over in turns, the event loop running between them,
    // in the order chosen, and the run ends once, after the last of them.
    function test_turns() {
        fillMethods()
        openDialog(4)
        actionClick()
        control("exportTimer").stop()
        dialog.reportPrint()
        verify(reportController.methodReports.length >= 1)
        verify(reportController.methodReports.length <= dialog.methodsPerTurn)
        verify(control("methodTurn").running)
        compare(host.warningPopup.shown.length, 0)
        tryVerify(function () { return reportController.methodReports.length === 12 }, Waits.outcomeMs)
        compare(reported(), [12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1])
        compare(reportController.writes.filter(function (w) { return w.indexOf("minProgrss") === 0 }).pop(),
                "minProgrss=12.4")
        tryVerify(function () { return host.warningPopup.shown.length === 1 }, Waits.outcomeMs)
        compare(lastShown(), ["Export Complete", "Export is completed"])
        verify(!progress.visible)
    }

    // The whole run through the dialog's timers: the counters the controller announces
    // its reports by, and the completion after the last call. The dialog's timers are fired
    // here, so the popup is seen after the last call and before the tick that ends the run.
    function test_progress() {
        fillMethods()
        openDialog(4)
        setNumbers("4", "6")
        actionClick()
        fire(control("exportTimer"))
        var turn = control("methodTurn")
        for (var turns = 0; turn.running && turns < 3; ++turns)
            fire(turn)
        compare(reportController.methodReports.length, 3)
        compare(reportController.writes,
                ["isPrint=false", "isCSV=true", "fileType=Short",
                 "minProgrss=0.4", "maxProgress=12",
                 "methodTextReport", "minProgrss=1.4",
                 "methodTextReport", "minProgrss=2.4",
                 "methodTextReport", "minProgrss=3.4"])
        verify(progress.visible)
        compare(popupItem("simpletimer").running, true)
        compare(popupItem("progressBar").value, 2)
        tryVerify(function () { return host.warningPopup.shown.length === 1 }, Waits.outcomeMs)
        compare(lastShown(), ["Export Complete", "Export is completed"])
        verify(!progress.visible)
    }

    // "All Data" asked while the data service is still loading the set's methods (three of
    // twelve loaded) hands nothing over until the load has ended, then every method of the set
    // once, in load order; the run ends once, counting what was handed over. Another set opened
    // meanwhile ends the run without a method of either set.
    function test_allDataWhileTheMethodsLoad_data() {
        var all = [12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1]
        return [
            { tag: "the load ends", methods: all },
            { tag: "a search shows a few meanwhile", search: true, methods: all },
            { tag: "the dialog closed meanwhile", close: true, methods: all },
            { tag: "the load ends after a failed read", loaded: 5, methods: [12, 11, 10, 9, 8] },
            { tag: "Export asked again meanwhile", again: true, methods: all.concat(all) },
            { tag: "another set opened meanwhile", otherSet: 2, methods: [] },
            { tag: "another set refused meanwhile", otherSet: 0, methods: [] },
            // The second export still waits for the first one's reports when the set changes.
            { tag: "another set opened while the first of two exports writes", again: true, laterSet: 2,
              methods: all }
        ]
    }

    // Another set opened, whose `count` methods, numbered from 100, load.
    function openOtherSet(count) {
        dm.openSet()
        for (var i = 0; i < count; ++i)
            dm.addLog("Methods", "method").methodName = "Method " + (100 + i)
    }

    function test_allDataWhileTheMethodsLoad(data) {
        var keyOf = function (number) { return number % 4 === 0 ? "kept" : "other" }
        reportController.holdMethodReports = data.laterSet !== undefined
        dm.openSet()
        loadMethods(0, 3, undefined, keyOf)
        openDialog(4)
        var asked = data.again ? 2 : 1
        for (var ask = 0; ask < asked; ++ask) {
            if (ask > 0) {
                // The user closes the progress popup over the dialog and clicks Export again.
                mouseClick(popupItem("closeArea"))
                verify(!progress.visible)
            }
            actionClick()
            fire(control("exportTimer"))
            verify(progress.visible)
            compare(reportController.methodReports.length, 0)
            verify(!control("methodTurn").running)
        }

        if (data.search) {
            dm.methodSearch("kept")
            compare(dm.methodLogList.length, 1)
        }
        if (data.close) {
            // The progress popup lies over the dialog: the user closes both.
            mouseClick(popupItem("closeArea"))
            click(control("cancelButton"))
            verify(!dialog.visible)
        }
        if (data.otherSet !== undefined) {
            openOtherSet(data.otherSet)
        } else {
            loadMethods(3, data.loaded || 12, undefined, keyOf)
        }
        compare(reportController.methodReports.length, 0)
        dm.finishLoading()
        if (data.laterSet !== undefined) {
            tryVerify(function () { return reportController.methodReports.length === 12 }, Waits.outcomeMs)
            openOtherSet(data.laterSet)
            dm.finishLoading()
            reportController.releaseMethodReports()
        }

        tryVerify(function () { return host.warningPopup.shown.length === 1 }, Waits.outcomeMs)
        compare(reported(), data.methods)
        compare(lastShown(), data.methods.length > 0 ? ["Export Complete", "Export is completed"]
                                                     : ["Warning", "No log lies in the chosen range"])
        verify(!progress.visible)
        verify(!progress.runActive)
        compare(progress.pendingRequests, 0)
        compare(progress.requestsEnded, asked)
        compare(progress.reportsOfRun, data.methods.length)
        compare(dialog.methodRunsAsked.length, 0)
        verify(!dialog.methodRunUnderWay)
    }

    // The controller writes the method reports on its own thread: the run ends only once it
    // says the reports handed over have ended, and a report it could not write meanwhile is
    // counted, not said completed.
    function test_endWaitsForTheReports() {
        fillMethods()
        reportController.holdMethodReports = true
        openDialog(4)
        setNumbers("4", "6")
        exportMethodsNow()
        compare(reportController.methodReports.length, 3)
        verify(progress.visible)
        compare(popupItem("simpletimer").running, false)
        compare(host.warningPopup.shown.length, 0)
        reportController.failMethodReport("/volume/MethodReport/K450_Method 5.csv")
        reportController.releaseMethodReports()
        tryVerify(function () { return progress.title === "Export Failed" }, Waits.outcomeMs)
        verify(progress.visible)
        compare(host.warningPopup.shown.length, 0)
    }
}
