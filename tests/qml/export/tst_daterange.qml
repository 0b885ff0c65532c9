// The date-range page: the picked day as "yyyy-MM-dd", handed back to the export or
// print dialog in use, which is seen again; the close cross hands nothing back.
import QtQuick 2.7
import QtTest 1.2

ExportCase {
    name: "DateRange"

    property var page: host ? host.exportDateRange : null

    function pageChild(name) {
        var item = findChild(page, name)
        verify(item, name)
        return item
    }

    // Moves the picker's wheels to the day.
    function pick(date) {
        pageChild("datePage").today = date
        page.setCurrentDate()
    }

    function openCustomDates() {
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
    }

    function test_dateText_data() {
        return [
            { tag: "5 March 2024", date: new Date(2024, 2, 5), text: "2024-03-05" },
            { tag: "29 February 2024", date: new Date(2024, 1, 29), text: "2024-02-29" },
            { tag: "31 December 2030", date: new Date(2030, 11, 31, 23, 59), text: "2030-12-31" },
            { tag: "1 January 2000", date: new Date(2000, 0, 1), text: "2000-01-01" }
        ]
    }

    function test_dateText(data) {
        pick(data.date)
        compare(page.dateText(), data.text)
        compare(page.sysDate().getTime(), new Date(data.date.getFullYear(), data.date.getMonth(),
                                                   data.date.getDate()).getTime())
    }

    function test_exportDialogRouting_data() {
        return [
            { tag: "from-date box", box: "fromdateRectangle", button: "Set From Date", label: "fromdateLabel",
              other: "todateLabel" },
            { tag: "from-date calendar", box: "calimage1", button: "Set From Date", label: "fromdateLabel",
              other: "todateLabel" },
            { tag: "to-date box", box: "toDateRectangle", button: "Set To Date", label: "todateLabel",
              other: "fromdateLabel" },
            { tag: "to-date calendar", box: "calimage2", button: "Set To Date", label: "todateLabel",
              other: "fromdateLabel" }
        ]
    }

    function test_exportDialogRouting(data) {
        openCustomDates()
        click(control(data.box))
        verify(page.visible)
        compare(pageChild("setDateButton").text, data.button)
        pick(new Date(2024, 2, 5))

        mouseClick(pageChild("setDateButton"))

        compare(control(data.label).text, "2024-03-05")
        compare(control(data.other).text, "")
        verify(!page.visible)
        verify(dialog.visible)
        compare(host.layerCalls.slice(-2), ["show exportDateRange", "hide"])
        compare(findChild(host.printLogScreen, data.label).text, "")
    }

    // The print dialog steps aside for the page and is shown again with its state.
    function test_printDialogRouting() {
        useDialog("printLogScreen")
        openDialog(0)
        control("exportDropdown").currentIndex = 2
        click(control("customRadioButton"))
        click(control("longRadioButton"))
        click(control("toDateRectangle"))
        verify(page.visible)
        verify(!dialog.visible)
        compare(pageChild("setDateButton").text, "Set To Date")
        pick(new Date(2024, 1, 29))

        mouseClick(pageChild("setDateButton"))

        compare(control("todateLabel").text, "2024-02-29")
        compare(control("fromdateLabel").text, "")
        verify(dialog.visible)
        verify(!page.visible)
        compare(host.layerCalls.slice(-4),
                ["hideSingle printLogScreen", "show exportDateRange", "hide", "show printLogScreen"])
        verify(control("customRadioButton").checked)
        verify(control("longRadioButton").checked)
        compare(control("exportDropdown").currentIndex, 2)
        compare(findChild(host.exportDataLogPopUp, "todateLabel").text, "")
    }

    function test_closeCrossHandsNothingBack_data() {
        return [ { tag: "export", dialog: "exportDataLogPopUp", seen: true },
                 { tag: "print", dialog: "printLogScreen", seen: false } ]
    }

    // In the print flow no dialog stays open: the print dialog stepped aside.
    function test_closeCrossHandsNothingBack(data) {
        useDialog(data.dialog)
        openCustomDates()
        pickDate("fromdateRectangle", "2024-03-01")
        click(control("toDateRectangle"))
        pick(new Date(2024, 2, 31))

        mouseClick(pageChild("closeArea"))

        verify(!page.visible)
        compare(host.layerCalls[host.layerCalls.length - 1], "hide")
        compare(dialog.visible, data.seen)
        compare(control("fromdateLabel").text, "2024-03-01")
        compare(control("todateLabel").text, "")
    }

    function test_reopeningShowsTheDayPickedLast() {
        openCustomDates()
        click(control("fromdateRectangle"))
        pick(new Date(2023, 10, 7))
        mouseClick(pageChild("setDateButton"))
        click(control("toDateRectangle"))
        compare(page.dateText(), "2023-11-07")
        compare(pageChild("setDateButton").text, "Set To Date")
        mouseClick(pageChild("setDateButton"))
        compare(control("todateLabel").text, "2023-11-07")
    }
}
