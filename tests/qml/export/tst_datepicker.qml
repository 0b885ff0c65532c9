// The date picker: the day list follows the month and the year, the start date comes
// from the injected today (years outside the list take its nearer end), and the
// buttons keep the entry at either end of a list.
import QtQuick 2.7
import QtTest 1.2
import "qrc:/"
import "qrc:/Constants/Colors.js" as ColorConstants
import "qrc:/Constants/Paths.js" as PathConstants

TestCase {
    id: testCase
    name: "DatePicker"
    when: windowShown
    visible: true
    width: 400
    height: 240

    property var colors: ColorConstants
    property var paths: PathConstants
    property var picker
    // The day texts the day list gained, in order.
    property var appended: []

    Component {
        id: pickerComponent
        DatePage {}
    }

    Connections {
        target: picker ? wheel("dayTumbler").model : null
        ignoreUnknownSignals: true
        function onRowsInserted(parent, first, last) {
            var all = appended.slice()
            for (var row = first; row <= last; ++row)
                all.push(wheel("dayTumbler").model.get(row).day)
            appended = all
        }
    }

    function init() {
        appended = []
        compare(qmlWarnings.take(), [])
    }

    function cleanup() {
        picker = null
        compare(qmlWarnings.take(), [])
    }

    function pickerOn(today) {
        picker = createTemporaryObject(pickerComponent, testCase, { today: today })
        verify(picker)
        return picker
    }

    function wheel(name) {
        var item = findChild(picker, name)
        verify(item, name)
        return item
    }

    function shown() {
        return [picker.selectedMonth, picker.selectedDate, picker.selectedYear]
    }

    function test_dayList_data() {
        return [
            { tag: "February 2000", year: 2000, month: 1, days: 29 },
            { tag: "February 2023", year: 2023, month: 1, days: 28 },
            { tag: "February 2024", year: 2024, month: 1, days: 29 },
            { tag: "April 2023", year: 2023, month: 3, days: 30 },
            { tag: "December 2030", year: 2030, month: 11, days: 31 }
        ]
    }

    function test_dayList(data) {
        pickerOn(new Date(2022, 6, 15))
        wheel("yearTumbler").currentIndex = data.year - 2000
        wheel("monthTumbler").currentIndex = data.month
        compare(wheel("dayTumbler").count, data.days)
        var model = wheel("dayTumbler").model
        compare(model.get(0).day, "01")
        compare(model.get(data.days - 1).day, String(data.days))
    }

    function test_monthChangeAppendsDays_data() {
        return [
            { tag: "to March", month: 2, appended: ["29", "30", "31"] },
            { tag: "to April", month: 3, appended: ["29", "30"] }
        ]
    }

    function test_monthChangeAppendsDays(data) {
        pickerOn(new Date(2023, 1, 10))
        compare(wheel("dayTumbler").count, 28)
        appended = []
        wheel("monthTumbler").currentIndex = data.month
        compare(appended, data.appended)
        compare(picker.selectedDate, "10")
    }

    function test_yearChangeFitsFebruary() {
        pickerOn(new Date(2024, 1, 29))
        compare(wheel("dayTumbler").count, 29)
        wheel("yearTumbler").currentIndex = 2025 - 2000
        compare(wheel("dayTumbler").count, 28)
        // The 29th is gone: the picker names a day that exists.
        compare(shown(), ["Feb", "28", "2025"])
        compare(wheel("dayTumbler").currentIndex, 27)

        // Any other month keeps its days whatever the year.
        wheel("monthTumbler").currentIndex = 4
        compare(wheel("dayTumbler").count, 31)
        wheel("yearTumbler").currentIndex = 2024 - 2000
        compare(wheel("dayTumbler").count, 31)
    }

    function test_cutToThirtyDays() {
        pickerOn(new Date(2024, 0, 31))
        wheel("monthTumbler").currentIndex = 8
        compare(wheel("dayTumbler").count, 30)
        compare(shown(), ["Sep", "30", "2024"])
    }

    function test_startDate_data() {
        return [
            { tag: "29 February 2028", today: new Date(2028, 1, 29, 23, 59), shown: ["Feb", "29", "2028"] },
            { tag: "31 December", today: new Date(2025, 11, 31), shown: ["Dec", "31", "2025"] },
            { tag: "January", today: new Date(2026, 0, 2), shown: ["Jan", "02", "2026"] },
            { tag: "1 January 2001", today: new Date(2001, 0, 2), shown: ["Jan", "02", "2001"] },
            { tag: "1999", today: new Date(1999, 6, 4), shown: ["Jul", "04", "2000"] },
            { tag: "2031", today: new Date(2031, 2, 5), shown: ["Mar", "05", "2030"] },
            // February 2030 has no 29th: its last day stands in.
            { tag: "29 February 2032", today: new Date(2032, 1, 29), shown: ["Feb", "28", "2030"] }
        ]
    }

    function compareWheels(expected) {
        var model = wheel("monthTumbler").model
        compare(model.get(wheel("monthTumbler").currentIndex).month, expected[0])
        compare(wheel("dayTumbler").model.get(wheel("dayTumbler").currentIndex).day, expected[1])
        compare(wheel("yearTumbler").model.get(wheel("yearTumbler").currentIndex).year, expected[2])
    }

    // The picker made on the day, and one made on another day then moved to it.
    function test_startDate(data) {
        pickerOn(data.today)
        compare(shown(), data.shown)
        compareWheels(data.shown)

        pickerOn(new Date(2023, 0, 31))
        picker.today = data.today
        picker.setCurrentDate()
        compare(shown(), data.shown)
        compareWheels(data.shown)
    }

    // Each row starts on a day, turns wheels one step after another, as a drag passes
    // the entries, and reads the picker after each step: a short month or year shows
    // its last day, and a longer one brings back the day chosen last.
    function test_chosenDayComesBack_data() {
        return [
            { tag: "31 January dragged to March", today: new Date(2023, 0, 31),
              steps: [["monthTumbler", 1], ["monthTumbler", 2]],
              shown: [["Feb", "28", "2023"], ["Mar", "31", "2023"]] },
            { tag: "31 January to February, then April", today: new Date(2023, 0, 31),
              steps: [["monthTumbler", 1], ["monthTumbler", 3]],
              shown: [["Feb", "28", "2023"], ["Apr", "30", "2023"]] },
            { tag: "30 April through February to January", today: new Date(2024, 3, 30),
              steps: [["monthTumbler", 2], ["monthTumbler", 1], ["monthTumbler", 0]],
              shown: [["Mar", "30", "2024"], ["Feb", "29", "2024"], ["Jan", "30", "2024"]] },
            { tag: "29 February through 2025 to 2028", today: new Date(2024, 1, 29),
              steps: [["yearTumbler", 25], ["yearTumbler", 28]],
              shown: [["Feb", "28", "2025"], ["Feb", "29", "2028"]] },
            { tag: "day chosen on the wheel", today: new Date(2023, 0, 31),
              steps: [["dayTumbler", 14], ["monthTumbler", 1], ["monthTumbler", 2]],
              shown: [["Jan", "15", "2023"], ["Feb", "15", "2023"], ["Mar", "15", "2023"]] },
            { tag: "day chosen in a short month", today: new Date(2023, 0, 31),
              steps: [["monthTumbler", 1], ["dayTumbler", 26], ["monthTumbler", 2]],
              shown: [["Feb", "28", "2023"], ["Feb", "27", "2023"], ["Mar", "27", "2023"]] }
        ]
    }

    function test_chosenDayComesBack(data) {
        pickerOn(data.today)
        for (var i = 0; i < data.steps.length; ++i) {
            wheel(data.steps[i][0]).currentIndex = data.steps[i][1]
            compare(shown(), data.shown[i], data.steps[i].join(" "))
            compareWheels(data.shown[i])
        }
    }

    // A picker left without a day takes the clock's day at each start, not the day it
    // was made on: after a day was set and taken away again it is back on the clock's.
    function test_startsOnTheClocksDay() {
        picker = createTemporaryObject(pickerComponent, testCase)
        verify(picker)
        var now = new Date()
        var clock = [["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"][now.getMonth()],
                     (now.getDate() < 10 ? "0" : "") + now.getDate(), String(now.getFullYear())]
        compare(shown(), clock)
        picker.today = new Date(2021, 4, 9)
        picker.setCurrentDate()
        compare(shown(), ["May", "09", "2021"])
        picker.today = null
        picker.setCurrentDate()
        compare(shown(), clock)
    }

    function test_buttons_data() {
        return [
            { tag: "year up at 2030", today: new Date(2030, 5, 6), button: "yearUpButton", shown: ["Jun", "06", "2030"] },
            { tag: "year down at 2000", today: new Date(2000, 5, 6), button: "yearDownButton", shown: ["Jun", "06", "2000"] },
            { tag: "month up at December", today: new Date(2024, 11, 6), button: "monthUpButton", shown: ["Dec", "06", "2024"] },
            { tag: "month down at January", today: new Date(2024, 0, 6), button: "monthDownButton", shown: ["Jan", "06", "2024"] },
            { tag: "day up at the 30th of April", today: new Date(2024, 3, 30), button: "dayUpButton", shown: ["Apr", "30", "2024"] },
            { tag: "day down at the 1st", today: new Date(2024, 3, 1), button: "dayDownButton", shown: ["Apr", "01", "2024"] },
            { tag: "year up", today: new Date(2024, 1, 29), button: "yearUpButton", shown: ["Feb", "28", "2025"] },
            { tag: "month down", today: new Date(2024, 2, 31), button: "monthDownButton", shown: ["Feb", "29", "2024"] },
            { tag: "day up", today: new Date(2024, 3, 9), button: "dayUpButton", shown: ["Apr", "10", "2024"] }
        ]
    }

    function test_buttons(data) {
        pickerOn(data.today)
        mouseClick(findChild(picker, data.button))
        compare(shown(), data.shown)
    }

    function test_indexOfMonth_data() {
        return [
            { tag: "Mar", month: "Mar", index: 2 },
            { tag: "Dec", month: "Dec", index: 11 },
            { tag: "full name", month: "March", index: undefined },
            { tag: "lower case", month: "mar", index: undefined }
        ]
    }

    function test_indexOfMonth(data) {
        pickerOn(new Date(2024, 2, 5))
        compare(picker.indexOfMonth(data.month), data.index)
    }
}
