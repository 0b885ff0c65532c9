// The history file sets screen: import outcomes, ticking sets, Delete, opening
// a set, the titrator image at an opening, and the menu bar.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "MainLogsScreen"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    readonly property string serial: "K450-5"
    readonly property string okImage: "Lanthor_Titrator_OK.png"
    readonly property string notConnectedImage: "Lanthor_Titrator_NotConnected.png"
    property var host
    property var logs

    Component {
        id: hostComponent
        HomeHost {}
    }

    function init() {
        dm.reset()
        titratorManager.reset()
        loginfo.reset()
        titratormodel.reset()
        host = createTemporaryObject(hostComponent, testCase, { homeVisible: false })
        verify(host)
        logs = host.mainLogsScreen
    }

    function cleanup() {
        // Catalogues stay installed for the run: back to English.
        ls.updateLanguage("English")
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function item(name, parent) {
        var found = findChild(parent === undefined ? logs : parent, name)
        verify(found, name)
        return found
    }

    function addSets(names) {
        for (var i = 0; i < names.length; ++i)
            loginfo.addSet(serial, "/data/DBFolder/" + serial + "/" + names[i], "Bench " + i,
                           new Date(2021, 2, 7 + i, 9, 5), i + 1, i + 2, i + 3, i + 4, i + 5)
    }

    // What the home screen does when it opens the titrator.
    function open(connected, dbVersion) {
        loginfo.getTitratorDBFiles(serial)
        logs.noDisplay = loginfo.titratorInfo.length === 0
        logs.isconnectStatus = connected
        logs.titratorName = "Bench"
        logs.ipAddress = "169.254.6.6"
        logs.serialNo = serial
        logs.mainListscroll = true
        logs.logsarrowImage = true
        logs.databaseVersion = dbVersion === undefined ? "1.7" : dbVersion
        logs.titratorOpened()
        logs.visible = true
        loginfo.clearCalls()
    }

    function row(index) {
        var list = item("setList")
        tryVerify(function() { return list.itemAtIndex(index) !== null }, Waits.outcomeMs, "row " + index)
        return list.itemAtIndex(index)
    }

    function imageShows(name) {
        return item("titratorImage").source.toString().indexOf(name) >= 0
    }

    // An outcome shown over another screen than the titrator's own names the titrator.
    function named(message, serialNumber) {
        return message + "\nTitrator: " + (serialNumber === undefined ? serial : serialNumber)
    }

    // Emits the data service's signal of that registration outcome for the serial.
    function registrationEnds(registration, serialNumber) {
        if (registration === "added")
            dm.newDatabaseAdded(serialNumber)
        else if (registration === "nothing new")
            dm.newDatabaseNotAdded(serialNumber)
        else if (registration === "refused")
            dm.newDatabaseRefused(serialNumber)
        else if (registration === "incompatible")
            dm.newDatabaseIncompatible(serialNumber)
        else
            dm.newDatabaseNotStored(serialNumber)
    }

    function test_importOutcomes_data() {
        return [
            { tag: "new set", known: true, version: "1.7", end: "arrives", registration: "added",
              warning: [], image: okImage, stored: [serial + "|Connected"], rows: 1 },
            { tag: "already registered", known: true, version: "1.7", end: "arrives", registration: "nothing new",
              warning: [["Import", "No new data available"]], image: okImage, stored: [serial + "|Connected"], rows: 0 },
            // HTML, empty or truncated bodies and databases without log tables.
            { tag: "refused", known: true, version: "1.7", end: "arrives", registration: "refused",
              warning: [["Import", "History file not usable"]], image: okImage, stored: [serial + "|Connected"], rows: 0 },
            { tag: "another version of the file", known: true, version: "1.7", end: "arrives", registration: "incompatible",
              warning: [["Import", "History File Version is Incompatible"]], image: okImage,
              stored: [serial + "|Connected"], rows: 0 },
            { tag: "local database cannot take the row", known: true, version: "1.7", end: "arrives",
              registration: "not stored", warning: [["Import", "History file not saved"]], image: okImage,
              stored: [serial + "|Connected"], rows: 0 },
            // No download starts: said at once.
            { tag: "incompatible version", known: true, version: "1.6", end: "none",
              warning: [["Warning", "History File Version is Incompatible"]], image: okImage, stored: [], rows: 0 },
            { tag: "unknown in this run", known: false, version: "1.7", end: "none",
              warning: [["Warning", "Titrator is Not Connected"]], image: notConnectedImage,
              stored: [serial + "|Not Connected"], rows: 0 },
            { tag: "titrator's answer fails", known: true, version: "1.7", end: "fails",
              warning: [["Warning", "Titrator is Not Connected"]], image: notConnectedImage,
              stored: [serial + "|Not Connected"], rows: 0 },
            // The disk, not the titrator: said at once, the titrator left as it was.
            { tag: "body the disk does not take", known: true, version: "1.7", end: "not stored",
              warning: [["Import", "History file not saved"]], image: okImage, stored: [], rows: 0 }
        ]
    }

    function test_importOutcomes(data) {
        if (data.known)
            titratorManager.setKnown([serial, "K450-6"])
        open(true, data.version)
        compare(logs.noDisplay, true)

        mouseClick(item("importBtn"))
        compare(titratorManager.downloads, [serial + "|" + data.version])
        compare(logs.isDBVersionIncompatible, data.version !== "1.7" && data.known)

        if (data.end !== "none") {
            compare(item("spinner").visible, true)
            compare(item("inputBlocker").visible, true)
        }
        if (data.end === "arrives") {
            // The screen's handler runs first, then the data service registers the set.
            titratorManager.finishDownload(serial)
            compare(logs.isImportCompleted, true)
            compare(titratormodel.serial, serial)
            compare(loginfo.calls, [])
            // Another titrator's registration ends nothing of this one's.
            registrationEnds(data.registration, "K450-6")
            compare(item("spinner").visible, true)
            host.warningPopup.shown = []
            if (data.registration === "added")
                addSets(["DB_1615107908"])
            registrationEnds(data.registration, serial)
            compare(loginfo.calls, data.registration === "added" ? ["getTitratorDBFiles:" + serial] : [])
        } else if (data.end === "not stored") {
            titratorManager.refuseDownload("K450-6")
            compare(item("spinner").visible, true)
            titratorManager.refuseDownload(serial)
            compare(loginfo.calls, [])
        } else if (data.end === "fails") {
            titratorManager.failDownload("K450-6")
            compare(item("spinner").visible, true)
            titratorManager.failDownload(serial)
            compare(loginfo.calls, [])
        }

        compare(host.warningPopup.shown, data.warning)
        compare(item("spinner").visible, false)
        compare(item("inputBlocker").visible, false)
        verify(imageShows(data.image))
        compare(titratormodel.storedStatuses, data.stored)
        compare(logs.visible, true)
        compare(item("setList").count, data.rows)
        compare(logs.noDisplay, data.rows === 0)
        if (data.rows > 0) {
            compare(item("titrationCountText", row(0)).text, "Titrations: 1")
            compare(item("methodCountText", row(0)).text, "Methods: 5")
        }
        // The next Import starts a download again.
        mouseClick(item("importBtn"))
        compare(titratorManager.downloads.length, 2)
    }

    // A file found in the titrator's folder that its Import registered before its own download is
    // listed at once and stays listed, whatever the Import then says of its own download; one
    // found for another titrator leaves this list as it is.
    function test_foundSetListedWhateverTheImportSays_data() {
        return [
            { tag: "own download refused", registration: "refused",
              warning: [["Import", "History file not usable"]] },
            { tag: "own download of another version", registration: "incompatible",
              warning: [["Import", "History File Version is Incompatible"]] },
            { tag: "own download not stored", registration: "not stored",
              warning: [["Import", "History file not saved"]] },
            { tag: "own download added", registration: "added", warning: [] }
        ]
    }

    function test_foundSetListedWhateverTheImportSays(data) {
        titratorManager.setKnown([serial, "K450-6"])
        open(true)
        compare(logs.noDisplay, true)
        mouseClick(item("importBtn"))
        titratorManager.finishDownload(serial)
        host.warningPopup.shown = []

        dm.foundSetAdded("K450-6")
        compare(loginfo.calls, [])
        addSets(["DB_1700000001"])
        dm.foundSetAdded(serial)
        compare(loginfo.calls, ["getTitratorDBFiles:" + serial])
        compare(item("setList").count, 1)
        compare(logs.noDisplay, false)
        compare(item("spinner").visible, true)

        if (data.registration === "added")
            addSets(["DB_1615107908"])
        registrationEnds(data.registration, serial)
        compare(host.warningPopup.shown, data.warning)
        compare(item("spinner").visible, false)
        compare(item("setList").count, data.registration === "added" ? 2 : 1)
        compare(logs.noDisplay, false)
        var names = []
        for (var i = 0; i < item("setList").count; ++i)
            names.push(item("fileNameText", row(i)).text)
        verify(names.indexOf("Filename: DB_1700000001") >= 0, names.join(", "))
    }

    // The Import of a titrator is one operation from the click to the end of its set's
    // registration: the download's arrival leaves the button unavailable and the screen says
    // that the import goes on.
    function test_importLastsUntilTheSetIsRegistered() {
        titratorManager.setKnown([serial])
        open(true)
        var noSets = item("noSetsText")
        compare(noSets.text, "There are no logs to display. Please click Import Button to get logs")
        mouseClick(item("importBtn"))
        compare(noSets.text, "Importing the history file set...")
        titratorManager.finishDownload(serial)
        compare(item("spinner").visible, true)
        compare(item("inputBlocker").visible, true)
        compare(noSets.text, "Importing the history file set...")
        mouseClick(item("importBtn"))
        compare(titratorManager.downloads, [serial + "|1.7"])

        addSets(["DB_1615107908"])
        dm.newDatabaseAdded(serial)
        compare(item("spinner").visible, false)
        compare(item("setList").count, 1)
        compare(noSets.text, "There are no logs to display. Please click Import Button to get logs")
        compare(host.warningPopup.shown, [])
        mouseClick(item("importBtn"))
        compare(titratorManager.downloads, [serial + "|1.7", serial + "|1.7"])
    }

    function test_otherTitratorsDownloadIsIgnored() {
        titratorManager.setKnown([serial, "K450-6"])
        open(false)
        mouseClick(item("importBtn"))
        titratorManager.finishDownload("K450-6")
        compare(logs.isImportCompleted, false)
        compare(item("spinner").visible, true)
        verify(imageShows(notConnectedImage))
        compare(titratormodel.storedStatuses, [])
    }

    // While an import waits the screen stays in use: sets are ticked, Delete and Home work, a
    // second Import starts no second download, and the import's end brings no screen back that
    // the user has left; said elsewhere, it names its titrator.
    function test_screenInUseWhileImporting_data() {
        return [ { tag: "Delete", control: "deleteBtn" }, { tag: "Home", control: "homeItem" } ]
    }

    function test_screenInUseWhileImporting(data) {
        titratorManager.setKnown([serial])
        addSets(["DB_A"])
        open(true)
        mouseClick(item("importBtn"))
        mouseClick(item("importBtn"))
        compare(titratorManager.downloads, [serial + "|1.7"])
        compare(item("spinner").visible, true)

        mouseClick(item("checkBox", row(0)))
        compare(logs.insertArray, ["/data/DBFolder/" + serial + "/DB_A"])
        mouseClick(item(data.control))
        compare(logs.visible, false)
        compare(host.deletePopUp.visible, data.tag === "Delete")
        compare(host.homeScreen.visible, data.tag === "Home")

        titratorManager.refuseDownload(serial)
        compare(host.warningPopup.shown, [["Import", named("History file not saved")]])
        compare(item("spinner").visible, false)
        compare(logs.visible, false)
    }

    // Each titrator's import belongs to that titrator. An import of one runs while the screen of
    // another is open: that screen shows its own titrator's state and takes its Import, and the
    // first import's outcome names its titrator, changes nothing of the other's screen and
    // leaves the other's import running.
    function test_importOfAnotherTitrator_data() {
        return [
            { tag: "success", end: "arrives", registration: "added", warning: [], stored: [serial + "|Connected"] },
            { tag: "nothing new", end: "arrives", registration: "nothing new",
              warning: [["Import", named("No new data available")]], stored: [serial + "|Connected"] },
            { tag: "refused body", end: "arrives", registration: "refused",
              warning: [["Import", named("History file not usable")]], stored: [serial + "|Connected"] },
            { tag: "failure", end: "fails", warning: [["Warning", named("Titrator is Not Connected")]],
              stored: [serial + "|Not Connected"] },
            { tag: "not stored", end: "not stored", warning: [["Import", named("History file not saved")]], stored: [] }
        ]
    }

    function test_importOfAnotherTitrator(data) {
        var other = "K450-6"
        titratorManager.setKnown([serial, other])
        open(true)
        mouseClick(item("importBtn"))
        compare(item("spinner").visible, true)
        mouseClick(item("homeItem"))
        // The home screen opens the other titrator, which has a set.
        loginfo.addSet(other, "/data/DBFolder/" + other + "/DB_B", "Other bench", new Date(2021, 2, 9), 1, 1, 1, 1, 1)
        loginfo.getTitratorDBFiles(other)
        logs.noDisplay = loginfo.titratorInfo.length === 0
        logs.serialNo = other
        logs.isconnectStatus = true
        logs.titratorOpened()
        logs.visible = true
        compare(item("spinner").visible, false)
        compare(item("inputBlocker").visible, false)
        compare(item("setList").count, 1)
        mouseClick(item("checkBox", row(0)))

        // The other titrator's Import reaches it while the first import runs.
        mouseClick(item("importBtn"))
        compare(titratorManager.downloads, [serial + "|1.7", other + "|1.7"])
        compare(item("spinner").visible, true)
        loginfo.clearCalls()

        if (data.end === "arrives") {
            titratorManager.finishDownload(serial)
            registrationEnds(data.registration, serial)
        } else if (data.end === "fails") {
            titratorManager.failDownload(serial)
        } else {
            titratorManager.refuseDownload(serial)
        }
        compare(host.warningPopup.shown, data.warning)
        compare(titratormodel.storedStatuses, data.stored)
        // The other titrator's screen is as it was: its image, its list and its tick, and its
        // own import still running.
        verify(imageShows(okImage))
        compare(loginfo.calls, [])
        compare(logs.insertArray, ["/data/DBFolder/" + other + "/DB_B"])
        compare(item("spinner").visible, true)
        compare(logs.serialNo, other)

        // Its own import ends on its own screen, said without a name.
        titratorManager.finishDownload(other)
        dm.newDatabaseNotAdded(other)
        compare(host.warningPopup.shown.slice(data.warning.length), [["Import", "No new data available"]])
        compare(item("spinner").visible, false)

        // Back on the first titrator's screen, its Import is available again.
        logs.serialNo = serial
        compare(item("inputBlocker").visible, false)
        mouseClick(item("importBtn"))
        compare(titratorManager.downloads.length, 3)
    }

    function test_tickAndUntick() {
        addSets(["DB_A", "DB_B", "DB_C"])
        open(true)
        var path = function(name) { return "/data/DBFolder/" + serial + "/" + name }
        // Newest first: C, B, A.
        compare(item("fileNameText", row(0)).text, "Filename: DB_C")
        mouseClick(item("checkBox", row(2)))
        mouseClick(item("checkBox", row(1)))
        mouseClick(item("checkBox", row(0)))
        compare(logs.insertArray, [path("DB_A"), path("DB_B"), path("DB_C")])
        mouseClick(item("checkBox", row(1)))
        compare(logs.insertArray, [path("DB_A"), path("DB_C")])

        mouseClick(item("deleteBtn"))
        compare(host.deletePopUp.dbArray, [path("DB_A"), path("DB_C")])
        compare(host.deletePopUp.serialNo, serial)
        compare(host.deletePopUp.visible, true)
        compare(logs.visible, false)
        compare(host.warningPopup.shown, [])
    }

    function test_rereadEmptiesSelection() {
        addSets(["DB_A", "DB_B"])
        open(true)
        mouseClick(item("checkBox", row(0)))
        compare(logs.insertArray.length, 1)
        loginfo.getTitratorDBFiles(serial)
        compare(logs.insertArray, [])
        compare(item("checkBox", row(0)).checked, false)
    }

    // The rows show the selection, also rows made anew, and Delete hands on only selected sets
    // that the list shows: a path of no listed set never reaches the deletion.
    function test_deleteHandsOnTheShownTicks_data() {
        return [
            { tag: "a listed set and another", selected: ["DB_X", "DB_A"], handed: ["DB_A"] },
            { tag: "no listed set", selected: ["DB_X"], handed: [] }
        ]
    }

    function test_deleteHandsOnTheShownTicks(data) {
        addSets(["DB_A", "DB_B"])
        open(true)
        var path = function(name) { return "/data/DBFolder/" + serial + "/" + name }
        logs.insertArray = data.selected.map(path)
        var list = item("setList")
        list.model = []
        list.model = loginfo.titratorInfo
        compare(item("checkBox", row(1)).checked, data.handed.length > 0)
        compare(item("checkBox", row(0)).checked, false)
        mouseClick(item("deleteBtn"))
        if (data.handed.length === 0) {
            compare(host.deletePopUp.visible, false)
            compare(host.warningPopup.shown, [["Warning", "Please select atleast one history file to delete"]])
        } else {
            compare(host.deletePopUp.visible, true)
            compare(host.deletePopUp.dbArray, data.handed.map(path))
        }
        compare(loginfo.calls, [])
    }

    function test_deleteWithoutSelection_data() {
        return [ { tag: "sets, none ticked", sets: ["DB_A"] }, { tag: "no sets", sets: [] } ]
    }

    function test_deleteWithoutSelection(data) {
        addSets(data.sets)
        open(true)
        mouseClick(item("deleteBtn"))
        compare(host.warningPopup.shown, [["Warning", "Please select atleast one history file to delete"]])
        compare(logs.visible, true)
        compare(host.deletePopUp.visible, false)
        compare(loginfo.calls, [])
    }

    function test_openSet() {
        addSets(["DB_A", "DB_1615107908"])
        open(true)
        var newest = row(0)
        var expectedHeading = "History Imported on " + Qt.formatDateTime(new Date(2021, 2, 8, 9, 5), Qt.DefaultLocaleShortDate)
        compare(item("importedText", newest).text, expectedHeading)
        mouseClick(item("rowArea", newest))
        compare(host.dataLog.visible, true)
        compare(logs.visible, true)
        compare(host.dataLog.titratorName, "Bench 1")
        compare(host.dataLog.connectionStatus, true)
        compare(host.dataLog.dbFileName, expectedHeading)
        compare(dm.calls, ["getConnectionFromDb:/data/DBFolder/" + serial + "/DB_1615107908|0|" + serial + "|2|3|4|5|6"])
        compare(item("spinner").visible, false)
    }

    // A set whose file the data service refuses opens nothing and is said; a set whose rows
    // stop with a failed read while the browser shows it closes the browser and is said.
    function test_unusableSet_data() {
        return [ { tag: "refused at opening", accept: false, browser: false },
                 { tag: "failed read while loading", accept: true, browser: true } ]
    }

    function test_unusableSet(data) {
        addSets(["DB_1615107908"])
        open(true)
        dm.acceptConnection = data.accept
        mouseClick(item("rowArea", row(0)))
        compare(host.dataLog.visible, data.browser)
        if (data.browser)
            dm.historyFileNotUsable()
        compare(host.dataLog.visible, false)
        compare(logs.visible, true)
        compare(host.warningPopup.shown, [["Warning", "History file not usable"]])
    }

    // The browser's heading of an opened set follows a change of language made later.
    function test_openedSetHeadingFollowsTheLanguage() {
        addSets(["DB_1615107908"])
        open(true)
        mouseClick(item("rowArea", row(0)))
        var date = Qt.formatDateTime(new Date(2021, 2, 7, 9, 5), Qt.DefaultLocaleShortDate)
        compare(host.dataLog.dbFileName, "History Imported on " + date)
        try {
            ls.updateLanguage("Deutsch")
            var german = qsTranslate("MainLogsScreen", "History Imported on ")
            verify(german !== "History Imported on ")
            compare(host.dataLog.dbFileName, german + date)
        } finally {
            ls.updateLanguage("English")
        }
        compare(host.dataLog.dbFileName, "History Imported on " + date)
    }

    // Names and file names come from the titrator's database.
    function test_setTextsArePlain() {
        loginfo.addSet(serial, "/data/DB_<b>1", "<i>Lab</i>", new Date(2021, 2, 7), 0, 0, 0, 0, 0)
        open(true)
        var first = row(0)
        compare(item("setNameText", first).text, "Titrator Name: <i>Lab</i>")
        compare(item("setNameText", first).textFormat, Text.PlainText)
        compare(item("fileNameText", first).text, "Filename: DB_<b>1")
        compare(item("fileNameText", first).textFormat, Text.PlainText)
        compare(item("titratorNameLabel").textFormat, Text.PlainText)
    }

    function test_imageAtOpening_data() {
        return [ { tag: "connected", connected: true, image: okImage },
                 { tag: "not connected", connected: false, image: notConnectedImage } ]
    }

    function test_imageAtOpening(data) {
        // The opposite image first, left by an import; the opening decides.
        item("titratorImage").source = data.connected ? "qrc:/assets/" + notConnectedImage : "qrc:/assets/" + okImage
        open(data.connected)
        verify(imageShows(data.image))
        // Returning from a popup does not change it.
        logs.visible = false
        item("titratorImage").source = "qrc:/assets/" + okImage
        logs.visible = true
        verify(imageShows(okImage))
    }

    // Texts with the language suffix follow at once, warnings are translated when
    // shown, and the settings entries keep their plain texts.
    function test_languageChange() {
        addSets(["DB_A"])
        open(true)
        ls.updateLanguage("Deutsch")
        var texts = []
        var pending = [logs]
        while (pending.length > 0) {
            var current = pending.shift()
            if (typeof current.text === "string")
                texts.push(current.text)
            for (var i = 0; i < current.children.length; ++i)
                pending.push(current.children[i])
        }
        var expected = ["Verlaufsdateisätze", "Import", "Löschen", "Titrationen: 1", "Add IP"]
        for (i = 0; i < expected.length; ++i)
            verify(texts.indexOf(expected[i]) >= 0, expected[i] + " in " + texts.join(", "))
        compare(item("fileNameText", row(0)).text, "Dateiname: DB_A")
        mouseClick(item("deleteBtn"))
        compare(host.warningPopup.shown, [["Warnung", "Zu löschende Datei auswählen"]])
        compare(findChild(host.deletePopUp, "yesBtn").children[0].text, "Ja")
        // The import outcomes have their own translations.
        dm.newDatabaseRefused(serial)
        dm.newDatabaseNotStored(serial)
        var title = qsTranslate("MainLogsScreen", "Import")
        compare(host.warningPopup.shown.slice(1), [[title, "Verlaufsdatei unbrauchbar"],
                                                   [title, "Verlaufsdatei nicht gespeichert"]])
    }

    function test_menuBar_data() {
        return [
            { tag: "Home", control: "homeItem", logsVisible: false },
            { tag: "About", control: "aboutItem", logsVisible: true },
            { tag: "Add IP", control: "settingEntry0", logsVisible: false },
            { tag: "Set Language", control: "settingEntry1", logsVisible: false }
        ]
    }

    function test_menuBar(data) {
        open(true)
        if (data.control.indexOf("settingEntry") === 0)
            mouseClick(item("settingsBlock"))
        mouseClick(item(data.control))
        compare(logs.visible, data.logsVisible)
        compare(host.homeScreen.visible, data.tag === "Home")
        compare(host.aboutScreen.visible, data.tag === "About")
        compare(host.ipAddresspopup.visible, data.tag === "Add IP")
        compare(host.languageSettingScreen.visible, data.tag === "Set Language")
        if (data.tag === "About")
            compare(host.aboutScreen.fromscreen, "Logs")
        if (data.tag === "Add IP")
            compare(host.ipAddresspopup.fromscreen, "Logs")
        if (data.tag === "Set Language")
            compare(host.languageSettingScreen.isFromScreen, "Logs")
        compare(item("settingsMenu").visible, false)
    }
}
