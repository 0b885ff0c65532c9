// Date picker: month, day and year wheels with a chevron button above and below each.
// It starts on today's date and then moves only when the user turns a wheel or presses
// a button; the chosen date is read from the three text properties. The day wheel
// always lists the days of the month shown, so it never offers a day that does not exist.
import QtQuick 2.7
import QtQuick.Controls 2.5
import "CustomComponents"

Rectangle {
    id: tumblerFrame

    property string selectedMonth: ""
    property string selectedDate: ""
    property string selectedYear: ""
    // When true the start date is the instrument's installation date.
    property bool fromBurette: false
    // The day the picker starts on; tests set it. Left empty, each start takes the
    // clock's day at that moment.
    property var today: null
    // The day of the month the user chose last (day wheel or start date). A month or
    // year too short for it shows its last day instead, and a longer one brings it back.
    property int chosenDay: 1
    // Set while the picker itself moves the day wheel, which is no choice of the user.
    property bool fittingDays: false

    // Set once the wheels are made.
    property bool wheelsMade: false
    readonly property int firstYear: 2000
    readonly property int lastYear: 2030

    width: 379
    height: 230
    color: colors.transparentColor

    function startDate() {
        if (fromBurette === false || setup.installationDate === "")
            return today || new Date()
        return new Date(parseInt(setup.installationDate))
    }

    // Month first and year second: each fits the day list, so that the day exists
    // when it is placed.
    function setCurrentDate() {
        var date = startDate()
        chosenDay = date.getDate()
        monthTumbler.currentIndex = date.getMonth()
        // A year outside the list takes the nearer end of it, where the day may not
        // exist (29 February): the month's last day stands in.
        yearTumbler.currentIndex = Math.max(firstYear, Math.min(lastYear, date.getFullYear())) - firstYear
        showDay(chosenDay)
        // Later moves stand the wheels at the date at once, without turning to it; the
        // wheels that are being made start there anyway.
        if (wheelsMade) {
            fittingDays = true
            for (var wheel of [monthTumbler, dayTumbler, yearTumbler]) {
                var index = wheel.currentIndex
                wheel.positionViewAtIndex(index, Tumbler.Center)
                // Right after the day list lost rows the wheel can stand elsewhere
                // (on its first day): it then turns to the day.
                wheel.currentIndex = index
            }
            fittingDays = false
        }
        // A wheel already at its place reports no change: its text is taken here.
        selectedMonth = monthModel.get(monthTumbler.currentIndex).month
        selectedDate = dayModel.get(dayTumbler.currentIndex).day
        selectedYear = yearModel.get(yearTumbler.currentIndex).year
    }

    function indexOfMonth(month) {
        for (var i = 0; i < monthModel.count; ++i) {
            if (monthModel.get(i).month === month)
                return i
        }
    }

    function fitDaysToMonth(monthIndex) {
        if ([0, 2, 4, 6, 7, 9, 11].indexOf(monthIndex) >= 0)
            set31DayModel()
        else if (monthIndex === 1)
            setModelForFeb()
        else
            set30DayModel()
    }

    function setModelForFeb() {
        // Every fourth year of 2000 to 2030 is a leap year, 2000 included.
        if (parseInt(yearModel.get(yearTumbler.currentIndex).year) % 4 === 0)
            set29DayModel()
        else
            set28DayModel()
    }

    // Appends or removes days at the end of the list only, then shows the day chosen
    // last, or the month's last day when the month is shorter.
    function setDayCount(days) {
        var rows = dayModel.count
        if (rows < 28 || rows > 31)
            return
        // The wheel leaves the rows before they go.
        if (dayTumbler.currentIndex > days - 1)
            showDay(days)
        if (rows > days)
            dayModel.remove(days, rows - days)
        for (var day = rows + 1; day <= days; ++day)
            dayModel.append({ day: String(day) })
        showDay(chosenDay)
    }

    // Turns the day wheel to the day, or to the last day of a shorter list, without
    // taking it for the user's choice.
    function showDay(day) {
        var fitting = fittingDays
        fittingDays = true
        dayTumbler.currentIndex = Math.min(day, dayModel.count) - 1
        fittingDays = fitting
    }

    function set28DayModel() { setDayCount(28) }
    function set29DayModel() { setDayCount(29) }
    function set30DayModel() { setDayCount(30) }
    function set31DayModel() { setDayCount(31) }

    // The buttons keep the entry at either end of a list.
    function step(wheel, by) {
        var index = wheel.currentIndex + by
        if (index >= 0 && index < wheel.count)
            wheel.currentIndex = index
    }

    ListModel {
        id: monthModel
        ListElement { month: "Jan" }
        ListElement { month: "Feb" }
        ListElement { month: "Mar" }
        ListElement { month: "Apr" }
        ListElement { month: "May" }
        ListElement { month: "Jun" }
        ListElement { month: "Jul" }
        ListElement { month: "Aug" }
        ListElement { month: "Sep" }
        ListElement { month: "Oct" }
        ListElement { month: "Nov" }
        ListElement { month: "Dec" }
    }

    // Rows behind "28" come and go with the month shown.
    ListModel {
        id: dayModel
        ListElement { day: "01" } ListElement { day: "02" } ListElement { day: "03" } ListElement { day: "04" }
        ListElement { day: "05" } ListElement { day: "06" } ListElement { day: "07" } ListElement { day: "08" }
        ListElement { day: "09" } ListElement { day: "10" } ListElement { day: "11" } ListElement { day: "12" }
        ListElement { day: "13" } ListElement { day: "14" } ListElement { day: "15" } ListElement { day: "16" }
        ListElement { day: "17" } ListElement { day: "18" } ListElement { day: "19" } ListElement { day: "20" }
        ListElement { day: "21" } ListElement { day: "22" } ListElement { day: "23" } ListElement { day: "24" }
        ListElement { day: "25" } ListElement { day: "26" } ListElement { day: "27" } ListElement { day: "28" }
        ListElement { day: "29" } ListElement { day: "30" } ListElement { day: "31" }
    }

    ListModel {
        id: yearModel
        ListElement { year: "2000" } ListElement { year: "2001" } ListElement { year: "2002" } ListElement { year: "2003" }
        ListElement { year: "2004" } ListElement { year: "2005" } ListElement { year: "2006" } ListElement { year: "2007" }
        ListElement { year: "2008" } ListElement { year: "2009" } ListElement { year: "2010" } ListElement { year: "2011" }
        ListElement { year: "2012" } ListElement { year: "2013" } ListElement { year: "2014" } ListElement { year: "2015" }
        ListElement { year: "2016" } ListElement { year: "2017" } ListElement { year: "2018" } ListElement { year: "2019" }
        ListElement { year: "2020" } ListElement { year: "2021" } ListElement { year: "2022" } ListElement { year: "2023" }
        ListElement { year: "2024" } ListElement { year: "2025" } ListElement { year: "2026" } ListElement { year: "2027" }
        ListElement { year: "2028" } ListElement { year: "2029" } ListElement { year: "2030" }
    }

    PickerTumbler {
        id: monthTumbler
        objectName: "monthTumbler"
        x: 0
        y: 40
        width: 125
        height: 150
        model: monthModel
        role: "month"
        currentIndex: 0
        onCurrentIndexChanged: {
            if (currentIndex < 0)
                return
            fitDaysToMonth(currentIndex)
            selectedMonth = monthModel.get(currentIndex).month
        }
    }

    PickerTumbler {
        id: dayTumbler
        objectName: "dayTumbler"
        x: 127
        y: 40
        width: 125
        height: 150
        model: dayModel
        role: "day"
        currentIndex: 1
        onCurrentIndexChanged: {
            if (currentIndex < 0 || currentIndex >= dayModel.count)
                return
            selectedDate = dayModel.get(currentIndex).day
            if (!fittingDays)
                chosenDay = currentIndex + 1
        }
    }

    PickerTumbler {
        id: yearTumbler
        objectName: "yearTumbler"
        x: 254
        y: 40
        width: 125
        height: 150
        model: yearModel
        role: "year"
        currentIndex: 1
        onCurrentIndexChanged: {
            if (currentIndex < 0 || currentIndex >= yearModel.count)
                return
            fitDaysToMonth(monthTumbler.currentIndex)
            selectedYear = yearModel.get(currentIndex).year
        }
    }

    Repeater {
        model: [
            { name: "month", wheel: monthTumbler },
            { name: "day", wheel: dayTumbler },
            { name: "year", wheel: yearTumbler }
        ]

        Item {
            x: modelData.wheel.x + 47
            width: 32
            height: tumblerFrame.height

            Button {
                objectName: modelData.name + "UpButton"
                y: 0
                width: 32
                height: 20
                background: Image { source: paths.iconChevronSwipeUp }
                onClicked: step(modelData.wheel, 1)
            }

            Button {
                objectName: modelData.name + "DownButton"
                y: 210
                width: 32
                height: 20
                background: Image { source: paths.iconChevronSwipeDown }
                onClicked: step(modelData.wheel, -1)
            }
        }
    }

    Component.onCompleted: {
        setCurrentDate()
        wheelsMade = true
    }
}
