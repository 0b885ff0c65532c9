// Date, time and significant-figure formatters of the report pages. Dates and
// times follow the instrument's format settings (`setup`), read at every call;
// month names and AM/PM follow the system locale.
import QtQuick 2.7

Item {
    id: displayValue

    // n rounded to sig significant digits, as text; the number 0 for anything
    // that is not a positive number. A text shorter than sig characters is
    // padded with trailing zeros ("2" gives "2.00" with 3 digits, "0.5" stays).
    function sigFigs(n, sig) {
        if (!(n > 0))
            return 0
        var magnitude = Math.floor(Math.log(n) / Math.LN10)
        var scale = Math.pow(10, sig - magnitude - 1)
        var rounded = Math.round(n * scale) / scale
        var text = String(rounded)
        // Padding is written only for the digit counts the conversion accepts
        // (1 to 100); beyond them the text stays unpadded instead of failing.
        if (text.length < sig && sig >= 1 && sig <= 100)
            return rounded.toPrecision(sig)
        return text
    }

    // A text holding milliseconds since 1970-01-01 00:00 UTC, as a date text.
    function formatStringDate(date) {
        return switchDateFormat(new Date(parseInt(date)))
    }

    // The date by the date format setting; no value for an unknown setting.
    function switchDateFormat(currentDate) {
        var index = setup.dateFormat_Index
        if (index === 0)
            return Qt.formatDateTime(currentDate, "MM/dd/yyyy")
        if (index === 1)
            return Qt.formatDateTime(currentDate, "dd/MM/yyyy")
        if (index === 2)
            return Qt.formatDateTime(currentDate, "MMM-dd-yyyy")
        if (index === 3)
            return Qt.formatDateTime(currentDate, "dd-MMM-yyyy")
        return undefined
    }

    function formatDate(date) {
        return switchDateFormat(date)
    }

    // The time by the time format setting (0: 12-hour, 1: 24-hour clock);
    // no value for an unknown setting.
    function formatTime(date) {
        var index = setup.timeFormat_Index
        if (index === 0)
            return Qt.formatDateTime(date, "hh:mm AP")
        if (index === 1)
            return Qt.formatDateTime(date, "hh:mm")
        return undefined
    }

    function formatTimeWithSeconds(date) {
        var index = setup.timeFormat_Index
        if (index === 0)
            return Qt.formatDateTime(date, "hh:mm:ss AP")
        if (index === 1)
            return Qt.formatDateTime(date, "hh:mm:ss")
        return undefined
    }

    // "date | time"; a part whose setting is unknown is left empty.
    function formattedDateTime(date) {
        var datePart = formatDate(date)
        var timePart = formatTime(date)
        return (datePart === undefined ? "" : datePart) + " | " + (timePart === undefined ? "" : timePart)
    }

    // A calibration time stamp "dd/MM/yyyy | hh:mm AP" in the current formats;
    // a part whose setting is unknown is left empty.
    function formatCalibrationDate(date) {
        var parsed = Date.fromLocaleString(Qt.locale(), date, "dd/MM/yyyy | hh:mm AP")
        var datePart = formatDate(parsed)
        var timePart = formatTime(parsed)
        return (datePart === undefined ? "" : datePart) + " | " + (timePart === undefined ? "" : timePart)
    }

    // The date-time that a text "hh:mm AP | MM/dd/yyyy" denotes.
    function formatTime_Date(date) {
        return Date.fromLocaleString(Qt.locale(), date, "hh:mm AP | MM/dd/yyyy")
    }

    // The date that a text "M/d/yyyy" denotes, at 00:00.
    function formatNotificationDate(date) {
        return Date.fromLocaleDateString(Qt.locale(), date, "M/d/yyyy")
    }
}
