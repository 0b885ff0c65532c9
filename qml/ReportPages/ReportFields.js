// Pieces of the report values that need no record: fields of the result texts
// and the text of an average duration.
.pragma library

// Field k (from 0) of a result text whose fields are separated by "|", with
// its first blank removed; the empty text when the text is absent or has no
// such field.
function resultField(text, k) {
    if (text === undefined || text === null)
        return ""
    var pieces = String(text).split("|")
    if (k >= pieces.length)
        return ""
    return pieces[k].replace(" ", "")
}

// The ratio of an actual concentration text to a nominal concentration, or
// undefined when either gives no finite ratio (an empty or non-numeric text,
// a nominal concentration of 0).
function concentrationRatio(actualText, nominal) {
    if (String(actualText).trim() === "")
        return undefined
    var ratio = Number(actualText) / nominal
    return isFinite(ratio) ? ratio : undefined
}

// "hh:mm:ss" of the time of day that many seconds after midnight (fractions
// of a second dropped, whole days left out).
function timeOfDayText(seconds) {
    var whole = Math.floor(seconds) % 86400
    function twoDigits(n) {
        return (n < 10 ? "0" : "") + n
    }
    return twoDigits(Math.floor(whole / 3600)) + ":" + twoDigits(Math.floor(whole / 60) % 60) + ":" + twoDigits(whole % 60)
}

// `format` applied to a lookup's value, or "NILL" when the lookup gives
// "NILL": a date row of a record the run does not have stays out of the report
// instead of standing there with a formatter's empty or " | " text.
function formattedUnlessNill(value, format) {
    return value === "NILL" ? "NILL" : format(value)
}

// A placed row of the calibration and measurement reports: the label at
// (72, y), the value at (280, y), and 1 where the text form leaves an empty
// line after the row.
function placedRow(label, y, value, blankLine) {
    return [label, 72, y, value, 280, y, blankLine]
}
