// The display value formatters: dates and times by the instrument's format
// settings, the text parsers, and significant figures. The run uses TZ=UTC and
// the C locale (month names and AM/PM follow the system locale).
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: testCase
    name: "DisplayValues"

    property var setup
    property var formatter
    // 15 March 2021 15:07:09 local time.
    property var moment: new Date(2021, 2, 15, 15, 7, 9)

    function initTestCase() {
        qmlWarnings.watch()
    }

    function init() {
        setup = reportHosts.record("SetupModel", { dateFormat_Index: 0, timeFormat_Index: 0 })
        var host = reportHosts.create("ReportFormat", { setup: setup })
        verify(host)
        formatter = host.displayValues
    }

    function cleanup() {
        reportHosts.release()
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function useIndexes(dateIndex, timeIndex) {
        setup.dateFormat_Index = dateIndex
        setup.timeFormat_Index = timeIndex
    }

    // An index outside the tables gives no value; the combined text leaves that part empty.
    function test_dateAndTime_data() {
        return [
            { tag: "0 0", date: 0, time: 0, dateText: "03/15/2021", timeText: "03:07 PM",
              seconds: "03:07:09 PM", combined: "03/15/2021 | 03:07 PM" },
            { tag: "1 1", date: 1, time: 1, dateText: "15/03/2021", timeText: "15:07",
              seconds: "15:07:09", combined: "15/03/2021 | 15:07" },
            { tag: "2 0", date: 2, time: 0, dateText: "Mar-15-2021", timeText: "03:07 PM",
              seconds: "03:07:09 PM", combined: "Mar-15-2021 | 03:07 PM" },
            { tag: "3 1", date: 3, time: 1, dateText: "15-Mar-2021", timeText: "15:07",
              seconds: "15:07:09", combined: "15-Mar-2021 | 15:07" },
            { tag: "date 4", date: 4, time: 1, dateText: undefined, timeText: "15:07",
              seconds: "15:07:09", combined: " | 15:07" },
            { tag: "time 2", date: 1, time: 2, dateText: "15/03/2021", timeText: undefined,
              seconds: undefined, combined: "15/03/2021 | " }
        ]
    }

    function test_dateAndTime(data) {
        useIndexes(data.date, data.time)
        compare(formatter.switchDateFormat(moment), data.dateText, "switchDateFormat")
        compare(formatter.formatDate(moment), data.dateText, "formatDate")
        compare(formatter.formatTime(moment), data.timeText, "formatTime")
        compare(formatter.formatTimeWithSeconds(moment), data.seconds, "formatTimeWithSeconds")
        compare(formatter.formattedDateTime(moment), data.combined, "formattedDateTime")
    }

    // The settings are read at every call.
    function test_settingChangeAppliesToNextCall() {
        useIndexes(0, 0)
        compare(formatter.formattedDateTime(moment), "03/15/2021 | 03:07 PM")
        useIndexes(3, 1)
        compare(formatter.formattedDateTime(moment), "15-Mar-2021 | 15:07")
    }

    function test_midnight_data() {
        return [
            { tag: "12-hour", time: 0, expected: "12:05 AM" },
            { tag: "24-hour", time: 1, expected: "00:05" }
        ]
    }

    function test_midnight(data) {
        useIndexes(1, data.time)
        compare(formatter.formatTime(new Date(2021, 2, 15, 0, 5, 0)), data.expected)
    }

    function test_formatStringDate_data() {
        return [
            { tag: "milliseconds", text: "1615820829000", expected: "15/03/2021" },
            { tag: "blanks and a tail", text: "  1615820829000 ms", expected: "15/03/2021" },
            { tag: "hexadecimal", text: "0x178366d3148", expected: "15/03/2021" },
            { tag: "no number", text: "abc", expected: "" },
            { tag: "empty", text: "", expected: "" }
        ]
    }

    function test_formatStringDate(data) {
        useIndexes(1, 1)
        compare(formatter.formatStringDate(data.text), data.expected)
    }

    // Parsed once, written in the current formats; an unparsable text gives empty parts.
    function test_formatCalibrationDate_data() {
        return [
            { tag: "1 1", date: 1, time: 1, text: "15/03/2021 | 03:07 PM", expected: "15/03/2021 | 15:07" },
            { tag: "3 0", date: 3, time: 0, text: "15/03/2021 | 03:07 PM", expected: "15-Mar-2021 | 03:07 PM" },
            { tag: "date 4", date: 4, time: 1, text: "15/03/2021 | 03:07 PM", expected: " | 15:07" },
            { tag: "not a time stamp", date: 1, time: 1, text: "03/15/2021 15:07", expected: " | " }
        ]
    }

    function test_formatCalibrationDate(data) {
        useIndexes(data.date, data.time)
        compare(formatter.formatCalibrationDate(data.text), data.expected)
    }

    function test_parsedDates() {
        var parsed = formatter.formatTime_Date("03:07 PM | 03/15/2021")
        verify(parsed instanceof Date)
        compare(parsed.getTime(), new Date(2021, 2, 15, 15, 7, 0).getTime())
        var day = formatter.formatNotificationDate("3/15/2021")
        verify(day instanceof Date)
        compare(day.getTime(), new Date(2021, 2, 15).getTime())
        verify(isNaN(formatter.formatTime_Date("15:07 | 2021-03-15").getTime()))
        verify(isNaN(formatter.formatNotificationDate("15.3.2021").getTime()))
    }

    function test_sigFigs_data() {
        return [
            { tag: "2 with 3", n: 2, sig: 3, expected: "2.00" },
            { tag: "0.5 with 3", n: 0.5, sig: 3, expected: "0.5" },
            { tag: "12.5 with 4", n: 12.5, sig: 4, expected: "12.5" },
            { tag: "7.25 with 3", n: 7.25, sig: 3, expected: "7.25" },
            { tag: "123.456 with 5", n: 123.456, sig: 5, expected: "123.46" },
            { tag: "100 with 3", n: 100, sig: 3, expected: "100" },
            { tag: "1.005 with 3", n: 1.005, sig: 3, expected: "1.00" },
            { tag: "999.5 with 3", n: 999.5, sig: 3, expected: "1000" },
            { tag: "1000 with 3", n: 1000, sig: 3, expected: "1000" },
            { tag: "0.001234 with 2", n: 0.001234, sig: 2, expected: "0.0012" },
            { tag: "0", n: 0, sig: 3, expected: 0 },
            { tag: "-5", n: -5, sig: 3, expected: 0 },
            { tag: "not a number", n: "abc", sig: 3, expected: 0 },
            { tag: "beyond the padding range", n: 2, sig: 101, expected: "2" }
        ]
    }

    function test_sigFigs(data) {
        var result = formatter.sigFigs(data.n, data.sig)
        compare(typeof result, typeof data.expected)
        compare(result, data.expected)
    }
}
