// The main window: number formatting, the popup layer, the warning, completion and
// print progress popups, the frames' close cross, and a language change at first start.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var window

    function init() {
        appSetup.reset(false)
        var component = Qt.createComponent("qrc:/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        window = createTemporaryObject(component, null)
        verify(window)
        // The screens and popups made right after the first frame are there.
        tryVerify(function () { return findChild(window.contentItem, "dataLog") !== null }, Waits.outcomeMs)
    }

    function cleanup() {
        // Translators are installed for the whole run: go back to English.
        ls.updateLanguage("English")
    }

    function item(name, parent) {
        var found = findChild(parent === undefined ? window.contentItem : parent, name)
        verify(found, name)
        return found
    }

    function textsOf(root) {
        var texts = []
        var pending = [root]
        while (pending.length > 0) {
            var current = pending.shift()
            if (current.text !== undefined && typeof current.text === "string")
                texts.push(current.text)
            for (var i = 0; i < current.children.length; ++i)
                pending.push(current.children[i])
        }
        return texts
    }

    function test_fixedWindow() {
        compare(window.title, "ZelkaZothK450")
        compare(window.width, 1366)
        compare(window.height, 704)
        compare(window.minimumWidth, 1366)
        compare(window.maximumWidth, 1366)
        compare(window.minimumHeight, 704)
        compare(window.maximumHeight, 704)
        compare(window.colors.summerSkyColor, "#2EA2EC")
        compare(window.paths.iconChevronSwipeUp, "../assets/Icons_Misc/Icon_Chevron_Swipe_Up.png")
        compare(item("loginScreen").visible, true)
        compare(item("homeScreen").visible, false)
    }

    function test_sigFigsDec_data() {
        return [
            { tag: "0.05", value: 0.05, expected: "0.05000" },
            { tag: "-0.05", value: -0.05, expected: "-0.05000" },
            { tag: "0.1", value: 0.1, expected: "0.1000" },
            { tag: "1.23456", value: 1.23456, expected: "1.235" },
            { tag: "123.456", value: 123.456, expected: "123.5" },
            { tag: "999.96", value: 999.96, expected: "1000" },
            { tag: "9999.96", value: 9999.96, expected: 10000 },
            { tag: "12345.6", value: 12345.6, expected: 12350 },
            { tag: "0", value: 0, expected: "0.00000" },
            { tag: "NaN", value: parseFloat(""), expected: "NaN" }
        ]
    }

    function test_sigFigsDec(data) {
        var result = window.sigFigsDec(data.value, 4, 5)
        compare(typeof result, typeof data.expected)
        compare(result, data.expected)
    }

    // The window holds the real formatters, without the members that a host of
    // the report page layout adds to its own instance.
    function test_displayValues() {
        var formatter = item("displayValues")
        var members = ["sigFigs", "formatStringDate", "switchDateFormat", "formatDate", "formatTime",
                       "formatTimeWithSeconds", "formattedDateTime", "formatCalibrationDate",
                       "formatTime_Date", "formatNotificationDate"]
        for (var i = 0; i < members.length; ++i)
            compare(typeof formatter[members[i]], "function", members[i])
        compare(typeof formatter.sigFigsDec, "undefined")
        compare(typeof formatter.getConvertedTemp, "undefined")
        compare(formatter.visible, false)
        compare(formatter.sigFigs(1.005, 3), "1.00")
    }

    function test_hidePopupWithNothingRecorded() {
        var frame = item("popupFrame")
        frame.visible = true
        window.hidePopup()
        compare(frame.visible, false)
        compare(window.currentPopup, undefined)
    }

    function test_popupSequence() {
        var x = item("errorMsgPopUP")
        var y = item("exportDateRange")
        x.visible = true
        window.hideSinglePopup(x)
        compare(x.visible, false)
        verify(window.currentPopup === x)
        window.hidePopup()
        compare(x.visible, false)
        window.showPopup(y)
        compare(y.visible, true)
        compare(item("popupFrame").visible, true)
        verify(window.currentPopup === y)
    }

    function test_erropopupShowsExportProgress() {
        window.erropopup()
        compare(item("exportinProgressPopUp").visible, true)
        compare(item("popupFrame").visible, true)
        verify(window.currentPopup === item("exportinProgressPopUp"))
    }

    // A message that arrives while another is shown waits its turn; the same message again is
    // not shown twice.
    function test_warningsWaitTheirTurn() {
        var warning = item("warningPopup")
        compare(warning.title, "Warning")
        warning.display("First", "one")
        warning.display("Second", "two\nlines")
        warning.display("First", "one")
        warning.display("Second", "two\nlines")
        compare(warning.visible, true)
        compare(warning.title, "First")
        compare(item("message", warning).text, "one")
        verify(window.currentPopup === warning)
        mouseClick(item("okButton", warning))
        compare(warning.visible, true)
        compare(warning.title, "Second")
        compare(item("message", warning).text, "two\nlines")
        verify(window.currentPopup === warning)
        mouseClick(item("closeArea", warning))
        compare(warning.visible, false)
        compare(warning.waiting, [])
    }

    // Hidden by another document's call of the popup layer, the shown message makes way for
    // the next one all the same.
    function test_warningHiddenElsewhereShowsTheNext() {
        var warning = item("warningPopup")
        warning.display("First", "one")
        warning.display("Second", "two")
        window.hidePopup()
        tryCompare(warning, "visible", true, 5000)
        compare(warning.title, "Second")
        compare(item("message", warning).text, "two")
    }

    function test_importFailureAndExportEnd_data() {
        return [ { tag: "import's failure first", importFirst: true },
                 { tag: "export's end first", importFirst: false } ]
    }

    // An import that brought nothing and an export that ended arrive before the user reads
    // either: both outcomes are shown, one after the other, in the order they came.
    function test_importFailureAndExportEnd(data) {
        var logs = item("mainLogsScreen")
        var progress = item("exportinProgressPopUp")
        var warning = item("warningPopup")
        titratorManager.reset()
        titratorManager.setKnown(["K450-5"])
        logs.serialNo = "K450-5"
        logs.databaseVersion = "1.7"
        logs.visible = true
        logs.startImport()
        item("dataLog").typeExport = 1

        function importFails() {
            titratorManager.failDownload("K450-5")
            item("importTimeout", logs).triggered()
        }
        function exportEnds() {
            window.showPopup(progress)
            progress.runActive = true
            progress.pendingRequests = 0
            progress.reportsStarted = 3
            progress.reportsOfRun = 3
            progress.finishRun()
        }
        var expected = [["Warning", "Titrator is Not Connected"], ["Export Complete", "Export is completed"]]
        if (data.importFirst) {
            importFails()
            exportEnds()
        } else {
            exportEnds()
            importFails()
            expected.reverse()
        }
        for (var i = 0; i < expected.length; ++i) {
            compare(warning.visible, true, expected[i][1])
            compare(warning.title, expected[i][0])
            compare(item("message", warning).text, expected[i][1])
            mouseClick(item("okButton", warning))
        }
        compare(warning.visible, false)
        compare(progress.visible, false)
    }

    function test_warningCloseSequence_data() {
        return [ { tag: "OK", control: "okButton" }, { tag: "close area", control: "closeArea" } ]
    }

    function test_warningCloseSequence(data) {
        var warning = item("warningPopup")
        var beneath = ["exportinProgressPopUp", "exportDataLogPopUp", "exportCompletePopUp"]
        for (var i = 0; i < beneath.length; ++i)
            item(beneath[i]).visible = true
        warning.display("Warning", "Titrator is Not Connected")
        mouseClick(item(data.control, warning))
        compare(warning.visible, false)
        for (i = 0; i < beneath.length; ++i)
            compare(item(beneath[i]).visible, false, beneath[i])
        compare(item("popupFrame").visible, false)
        verify(window.currentPopup === item("exportCompletePopUp"))
    }

    function test_frameCross_data() {
        return [
            { tag: "export popup", popup: "exportDataLogPopUp", alsoHidden: [] },
            { tag: "print popup", popup: "printLogScreen", alsoHidden: ["exportDataLogPopUp"] }
        ]
    }

    function test_frameCross(data) {
        var popup = item(data.popup)
        var addresses = item("ipAddresspopup")
        for (var i = 0; i < data.alsoHidden.length; ++i)
            item(data.alsoHidden[i]).visible = true
        window.showPopup(popup)
        mouseClick(item("frameCross", popup))
        compare(popup.visible, false)
        for (i = 0; i < data.alsoHidden.length; ++i)
            compare(item(data.alsoHidden[i]).visible, false)
        compare(item("popupFrame").visible, false)
        verify(window.currentPopup === popup)

        // An open address popup is closed as well. It lies above the dialogs
        // and would take a real click itself, so the cross's handler runs directly.
        addresses.visible = true
        window.showPopup(popup)
        popup.crossClicked()
        compare(addresses.visible, false)
        compare(popup.visible, false)
        verify(window.currentPopup === popup)
    }

    function test_completionTexts_data() {
        return [
            { tag: "export", typeExport: 1, title: "Export Complete", message: "Export Completed" },
            { tag: "print", typeExport: 2, title: "Print Complete", message: "Print Completed" }
        ]
    }

    function test_completionTexts(data) {
        item("dataLog").typeExport = data.typeExport
        var complete = item("exportCompletePopUp")
        compare(complete.title, data.title)
        compare(complete.titleName, data.title)
        compare(item("message", complete).text, data.message)
        compare(complete.message, data.message)
    }

    function test_completionOkWithNothingRecorded() {
        var complete = item("exportCompletePopUp")
        var exportPopup = item("exportDataLogPopUp")
        complete.visible = true
        exportPopup.visible = true
        mouseClick(item("okArea", complete))
        compare(complete.visible, false)
        compare(exportPopup.visible, false)
        compare(item("popupFrame").visible, false)
        verify(window.currentPopup === exportPopup)
    }

    function test_printProgressRunsDownAndCloses() {
        var popup = item("printPopUp")
        var bar = item("progressBar", popup)
        var countdown = item("countdown", popup)
        var timer = findChild(popup, "simpletimer")
        verify(timer)
        popup.visible = true
        compare(bar.value, 0.5)
        compare(countdown.text, "00.00.25 remaining")

        popup.startTimer()
        compare(timer.running, true)
        tryVerify(function() { return bar.value >= 1 }, Waits.outcomeMs)
        timer.stop()
        // From here on the ticks are driven by hand.
        var ticks = bar.value
        while (ticks < 100) {
            timer.triggered()
            ++ticks
            compare(bar.value, ticks)
            if (ticks % 4 === 0)
                compare(countdown.text, "00.00." + (25 - ticks / 4) + " remaining")
        }
        compare(popup.visible, true)
        compare(countdown.text, "00.00.0 remaining")

        timer.triggered()
        compare(popup.visible, false)
        compare(bar.value, 0)
        compare(popup.count, 1)
        compare(popup.dynamicTimer, 25)
        compare(countdown.text, "00.00.0 remaining")
        verify(window.currentPopup === popup)
    }

    function test_printProgressClose() {
        var popup = item("printPopUp")
        var bar = item("progressBar", popup)
        var timer = findChild(popup, "simpletimer")
        popup.visible = true
        popup.startTimer()
        timer.stop()
        for (var i = 0; i < 37; ++i)
            timer.triggered()
        mouseClick(item("closeArea", popup))
        compare(popup.visible, false)
        compare(timer.running, false)
        compare(bar.value, 37)
        compare(popup.count, 1)
        compare(item("countdown", popup).text, "00.00.25 remaining")
    }

    function test_firstStartInGerman() {
        var login = item("loginScreen")
        var home = item("homeScreen")
        mouseClick(item("upButton", login))
        mouseClick(item("upButton", login))
        compare(login.selectedLanguage, "Deutsch")
        mouseClick(item("confirmButton", login))
        compare(login.visible, false)
        compare(home.visible, true)
        compare(appSetup.storedLanguage, "Deutsch")
        var texts = textsOf(home)
        verify(texts.indexOf("Start") >= 0, texts.join(", "))
        verify(texts.indexOf("Suchen") >= 0, texts.join(", "))
        compare(window.title, "ZelkaZothK450")
    }
}
