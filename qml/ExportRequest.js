// The request that the export and print dialogs hand to the report controller, built
// from the dialog's choices, the logs the browser shows for the kind and those the data
// service holds for it.
//
// controls: { csv, short: bool; range: 0 "All Data", 1 "Number Range", 2 "Date Range";
//             fromNumber, toNumber: the texts of the left and the right number box;
//             custom, tenDays, thirtyDays: bool; fromDate, toDate: "yyyy-MM-dd" or "" }
// list: the kind's shown logs (any list with length and [i]), each with `id` and `count`.
// held: the kind's logs whatever a search shows (heldLogs()), a list as `list`.
//
// "All Data" means every log of the kind: its record window is every id a log can have
// (wholeKind), so that neither a search that narrows the list nor a kind still loading
// narrows the export; it is refused only when the data service holds no log of the kind.
// Method logs have no record window: their "All Data" waits for the data service to have
// loaded every method of the set (ExportDataLogPopUp.qml).
// The number and date ranges are about the shown logs. A typed number names the shown log
// whose `count` equals it, the number the browser shows beside the log, so a search that
// shortens the list does not shift the numbers. Their record window runs from the
// smallest to the largest id of the logs meant: the list is ordered by time, and ids need
// not follow that order.
.pragma library

// Why a choice names no logs; the dialog turns these into its messages.
var noLogs = "noLogs"
var badNumbers = "badNumbers"
var noToDate = "noToDate"
var reversedDates = "reversedDates"

// The record window of "All Data": the whole range of the int that holds a log's id in
// the records and the controller's two limits. Both ends are whole numbers that the
// controller reads as such (a number beyond them it would read as 0), and every id a
// titrator writes lies within them.
var wholeKind = { min: -2147483648, max: 2147483647 }

var kinds = {
    0: { exportOf: "Titration Log", isMka: false },
    1: { exportOf: "Titrant Log" },
    2: { exportOf: "Calibration Log" },
    3: { exportOf: "Direct Measure Log" },
    5: { exportOf: "Titration Log", isMka: true }
}

// The choices of a dialog as build() reads them, from its file type, its range
// entry and its number, period and format groups.
function choices(csv, range, numbers, period, format) {
    return {
        csv: csv,
        short: format.shortForm,
        range: range,
        fromNumber: numbers.fromNumber,
        toNumber: numbers.toNumber,
        custom: period.custom,
        tenDays: period.tenDays,
        thirtyDays: period.thirtyDays,
        fromDate: period.fromDate,
        toDate: period.toDate
    }
}

// The logs the browser shows for a kind, from the data service.
function shownLogs(dm, kind) {
    switch (kind) {
    case 0: return dm.titrationLogList
    case 1: return dm.standLogList
    case 2: return dm.calibrationLogList
    case 3: return dm.measurementLogList
    case 4: return dm.methodLogList
    case 5: return dm.mkaLogList
    }
    return []
}

// The logs the data service holds for a kind whatever a search shows: every log of the kind
// loaded so far, in the order of shownLogs().
function heldLogs(dm, kind) {
    switch (kind) {
    case 0: return dm.allTitrationLogList
    case 1: return dm.allStandLogList
    case 2: return dm.allCalibrationLogList
    case 3: return dm.allMeasurementLogList
    case 4: return dm.allMethodLogList
    case 5: return dm.allMkaLogList
    }
    return []
}

// Whether the log kind has a request: method logs have none.
function hasRequest(kind) {
    return kinds.hasOwnProperty(kind)
}

// A box's text as a whole number from 1 up, or -1.
function recordNumber(text) {
    var trimmed = String(text).trim()
    if (!/^[0-9]+$/.test(trimmed))
        return -1
    var n = parseInt(trimmed, 10)
    return n >= 1 ? n : -1
}

function elements(list) {
    var all = []
    for (var i = 0; i < list.length; ++i)
        all.push(list[i])
    return all
}

// The logs the choice means ({ whole: true } for every log of the kind), or a reason why it
// means none.
function chosenLogs(controls, list, held) {
    if (controls.range !== 1 && controls.range !== 2)
        return held.length === 0 ? { refusal: noLogs } : { whole: true }
    var logs = elements(list)
    if (logs.length === 0)
        return { refusal: noLogs }
    if (controls.range === 1) {
        var counted = countedIndexes(logs, controls.fromNumber, controls.toNumber)
        if (counted.length === 0)
            return { refusal: badNumbers }
        return { logs: counted.map(function (i) { return logs[i] }) }
    }
    // An empty from-date means no lower limit; without a to-date nothing would be taken.
    if (controls.range === 2 && controls.custom === true) {
        var from = String(controls.fromDate)
        var to = String(controls.toDate)
        if (to === "")
            return { refusal: noToDate }
        // "yyyy-MM-dd" days compare as texts.
        if (from !== "" && from > to)
            return { refusal: reversedDates }
    }
    return { logs: logs }
}

// The reason why the choice names no logs, or "" when it names some.
function refusal(controls, list, held) {
    var chosen = chosenLogs(controls, list, held)
    return chosen.refusal ? chosen.refusal : ""
}

// { request, isMka } for a log kind (isMka undefined: leave the controller's flag),
// or { refusal }.
function build(kind, controls, list, held) {
    if (!hasRequest(kind))
        return { refusal: noLogs }
    var chosen = chosenLogs(controls, list, held)
    if (chosen.refusal)
        return { refusal: chosen.refusal }
    var lowest = wholeKind.min
    var highest = wholeKind.max
    if (!chosen.whole) {
        var ids = chosen.logs.map(function (log) { return log.id })
        lowest = Math.min.apply(null, ids)
        highest = Math.max.apply(null, ids)
    }

    var request = {}
    request.exportOf = kinds[kind].exportOf
    request.fileType = controls.csv ? "CSV" : "Report"
    request.format = controls.short ? "short" : "Long"
    if (controls.range === 1) {
        request.exportBy = "Data Set"
        request.recordOffsetMin = String(lowest)
        request.recordOffsetMax = String(highest)
    } else if (controls.range === 2) {
        request.exportBy = "Date Range"
        request.recordOffsetMin = lowest
        request.recordOffsetMax = highest
        if (controls.custom === true) {
            request.fromDate = String(controls.fromDate)
            request.toDate = String(controls.toDate)
        } else {
            request.lastDays = lastDays(controls)
        }
    } else {
        request.exportBy = "All"
        request.recordOffsetMin = lowest
        request.recordOffsetMax = highest
    }
    return { request: request, isMka: kinds[kind].isMka }
}

// Puts a day handed back by the date-range page into the period group: end 0 is the
// from-date, any other the to-date.
function placeDate(period, end, text) {
    if (end == 0)
        period.fromDate = text
    else
        period.toDate = text
}

// Shows in the warning popup why the choice names no logs, in the dialog's own words:
// `texts` holds the title and, under the reason's own name, the message for each reason.
function showRefusal(popup, texts, reason) {
    popup.display(texts.title, texts[reason])
}

// The end of a run that a click set going. When the choice names no logs any more (the
// list changed since the click) the progress popup ends without a run, `refuse` shows
// why, and the answer is false; otherwise a built request goes to the report
// controller, which also learns whether the logs are MKA ones when the kind decides it.
// A choice without a request (method logs) is left to the caller.
function finishRun(built, controller, progress, refuse) {
    if (built.refusal) {
        progress.endWithoutRun()
        refuse(built.refusal)
        return false
    }
    if (built.request === undefined)
        return true
    if (built.isMka !== undefined)
        controller.isMka = built.isMka
    controller.exportInput(built.request)
    return true
}

// The number of days of the period buttons, as the request's lastDays.
function lastDays(controls) {
    return controls.tenDays === true ? "10" : controls.thirtyDays === true ? "30" : "60"
}

// The arguments of the method export (fromDate, toDate, fromList, toList, index,
// isCustom, lastDays): method logs travel no request, and their numbers go over as typed.
function methodArguments(controls) {
    if (controls.range === 1)
        return ["", "", String(controls.toNumber), String(controls.fromNumber), 1, false, ""]
    if (controls.range === 2) {
        var custom = controls.custom === true
        return [String(controls.fromDate), String(controls.toDate), "", "", 2, custom, custom ? "" : lastDays(controls)]
    }
    return ["", "", "", "", 0, false, ""]
}

// Indexes into the list of the logs counted from the left box's number to the right
// box's, both included, in the order of their numbers; none when the numbers do not
// name two shown logs, the lower first.
function countedIndexes(list, fromText, toText) {
    var from = recordNumber(fromText)
    var to = recordNumber(toText)
    var indexes = []
    if (from < 0 || to < 0 || from > to)
        return indexes
    for (var i = 0; i < list.length; ++i) {
        if (list[i].count >= from && list[i].count <= to)
            indexes.push(i)
    }
    var counted = indexes.map(function (i) { return list[i].count })
    if (counted.indexOf(from) < 0 || counted.indexOf(to) < 0)
        return []
    return indexes.sort(function (a, b) { return list[a].count - list[b].count })
}

function twoDigits(n) {
    return (n < 10 ? "0" : "") + n
}

// A date's local day as "yyyy-MM-dd".
function dayText(date) {
    return date.getFullYear() + "-" + twoDigits(date.getMonth() + 1) + "-" + twoDigits(date.getDate())
}

// The days of a date range as "yyyy-MM-dd" texts, both included: the custom days as
// chosen (an empty from-day sets no lower limit), or today less the period's days
// through today.
function dayWindow(fromDate, toDate, isCustom, days, today) {
    if (isCustom === true)
        return { from: String(fromDate), to: String(toDate) }
    var first = new Date(today.getFullYear(), today.getMonth(), today.getDate() - parseInt(days, 10))
    return { from: dayText(first), to: dayText(today) }
}

// Whether the local day of `date` lies in the window; days compare as texts.
function inWindow(date, window) {
    var day = dayText(date)
    return day >= window.from && day <= window.to
}
