// The first-start and settings language screens: the wheel's chevrons, what the
// confirm, Cancel and close controls store and which screen they return to.
import QtQuick 2.7
import QtTest 1.2

TestCase {
    id: testCase
    name: "LanguageScreens"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    property var host

    Component {
        id: hostComponent
        ShellHost {
        }
    }

    function init() {
        appSetup.reset(false)
        host = createTemporaryObject(hostComponent, testCase)
        verify(host)
    }

    function cleanup() {
        // Translators are installed for the whole run: go back to English.
        ls.updateLanguage("English")
    }

    function control(screen, name) {
        var item = findChild(screen, name)
        verify(item, name)
        return item
    }

    function turnTo(screen, language) {
        var tumbler = control(screen, "languageTumbler")
        var upButton = control(screen, "upButton")
        for (var i = 0; i < 10 && screen.selectedLanguage !== language; ++i)
            mouseClick(upButton)
        compare(screen.selectedLanguage, language)
    }

    function openSettings(from) {
        var screen = host.languageSettingScreen
        screen.isFromSetting = true
        screen.isFromScreen = from
        screen.visible = true
        return screen
    }

    function test_chevrons_data() {
        return [
            { tag: "down at the first name wraps to the last", start: 0, button: "downButton",
              index: 9, language: "русский" },
            { tag: "up at the last name wraps to the first", start: 9, button: "upButton",
              index: 0, language: "English" },
            { tag: "up moves to the next name", start: 1, button: "upButton",
              index: 2, language: "Deutsch" },
            { tag: "down moves to the previous name", start: 5, button: "downButton",
              index: 4, language: "Español" }
        ]
    }

    function test_chevrons(data) {
        var screens = [host.loginScreen, host.languageSettingScreen]
        for (var i = 0; i < screens.length; ++i) {
            // The settings screen lies above the first-start one: show one at a time.
            host.loginScreen.visible = (i === 0)
            host.languageSettingScreen.visible = (i === 1)
            var tumbler = control(screens[i], "languageTumbler")
            tumbler.currentIndex = data.start
            mouseClick(control(screens[i], data.button))
            compare(tumbler.currentIndex, data.index)
            compare(screens[i].selectedLanguage, data.language)
        }
        compare(appSetup.storeCount, 0)
    }

    function test_startWithoutTurningStoresEnglish() {
        var screen = host.loginScreen
        compare(screen.selectedLanguage, "English")
        compare(control(screen, "confirmLabel").text, "Start")
        mouseClick(control(screen, "confirmButton"))
        compare(appSetup.storeCount, 1)
        compare(appSetup.storedFlag, true)
        compare(appSetup.storedLanguage, "English")
        compare(screen.visible, false)
        compare(host.homeScreen.visible, true)
    }

    function test_saveReturnsToOpener_data() {
        return [
            { tag: "Home", screen: "homeScreen", language: "Italiano" },
            { tag: "Logs", screen: "mainLogsScreen", language: "Français" },
            { tag: "DataLogs", screen: "dataLog", language: "한국어" }
        ]
    }

    function test_saveReturnsToOpener(data) {
        var screen = openSettings(data.tag)
        compare(control(screen, "confirmLabel").text, "Save")
        turnTo(screen, data.language)
        mouseClick(control(screen, "confirmButton"))
        compare(appSetup.storeCount, 1)
        compare(appSetup.storedFlag, true)
        compare(appSetup.storedLanguage, data.language)
        compare(screen.visible, false)
        compare(host[data.screen].visible, true)
        var others = ["homeScreen", "mainLogsScreen", "dataLog"]
        for (var i = 0; i < others.length; ++i) {
            if (others[i] !== data.screen)
                compare(host[others[i]].visible, false, others[i])
        }
    }

    function test_leavingWithoutSaving_data() {
        return [
            { tag: "Cancel from Logs", control: "cancelButton", from: "Logs", screen: "mainLogsScreen" },
            { tag: "Cancel from DataLogs", control: "cancelButton", from: "DataLogs", screen: "dataLog" },
            { tag: "cross from Logs", control: "closeCross", from: "Logs", screen: "mainLogsScreen" },
            { tag: "cross from Home", control: "closeCross", from: "Home", screen: "homeScreen" }
        ]
    }

    function test_leavingWithoutSaving(data) {
        var screen = openSettings(data.from)
        var heading = qsTranslate("LanguageSettingScreen", "Please select Language")
        turnTo(screen, "Deutsch")
        mouseClick(control(screen, data.control))
        compare(appSetup.storeCount, 0)
        compare(screen.visible, false)
        compare(host[data.screen].visible, true)
        // The wheel is back on the language in force and no catalogue was installed.
        compare(screen.selectedLanguage, "English")
        compare(qsTranslate("LanguageSettingScreen", "Please select Language"), heading)
    }

    // Each opening starts on the language whose texts are shown, so Save without turning
    // the wheel changes nothing; a wheel turned and cancelled is forgotten.
    function test_wheelStartsOnTheLanguageInForce_data() {
        return [
            { tag: "German in force", set: true, stored: "Deutsch", shown: "Deutsch" },
            { tag: "Japanese in force", set: true, stored: "日本語", shown: "日本語" },
            { tag: "English in force", set: true, stored: "English", shown: "English" },
            { tag: "no language confirmed yet", set: false, stored: "English", shown: "English" },
            { tag: "a stored name without catalogue", set: true, stored: "Klingon", shown: "English" }
        ]
    }

    function test_wheelStartsOnTheLanguageInForce(data) {
        appSetup.isLanguageSet = data.set
        appSetup.language = data.stored
        host.loginScreen.visible = false
        var screen = openSettings("Home")
        compare(screen.selectedLanguage, data.shown)
        turnTo(screen, "Français")
        mouseClick(control(screen, "cancelButton"))
        screen = openSettings("Logs")
        compare(screen.selectedLanguage, data.shown)
        compare(control(screen, "languageTumbler").currentIndex,
                ["English", "Français", "Deutsch", "Italiano", "Español", "中文", "Português", "日本語",
                 "한국어", "русский"].indexOf(data.shown))
        mouseClick(control(screen, "confirmButton"))
        compare(appSetup.storedLanguage, data.shown)
    }

    function test_confirmTranslatesAtOnce() {
        var screen = openSettings("Home")
        turnTo(screen, "Deutsch")
        mouseClick(control(screen, "confirmButton"))
        compare(control(screen, "confirmLabel").text, "Speichern")
        compare(control(host.loginScreen, "confirmLabel").text, "Starten")
    }
}
