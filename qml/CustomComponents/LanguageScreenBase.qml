// Common body of the two language screens: the wheel of the ten native language
// names, the heading band and the confirm button that installs and stores the choice.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import "../Background"

PopupBackground {
    id: exportDataLogPopUp

    // The native name at the wheel's current position.
    property string selectedLanguage: "English"
    // Opened from a settings menu: the button reads "Save" and the screen returns
    // to the opener named in isFromScreen ("Home", "Logs" or "DataLogs").
    property bool isFromSetting: false
    property string isFromScreen: ""

    // Texts come from the screens themselves, so that they translate in their context.
    property string headingText
    property string confirmText
    property alias confirmX: rectLogin.x

    title: ""
    crossimage: false

    function hideLanguageScreen(screenName) {
        if (screenName === "Home")
            homeScreen.visible = true
        else if (screenName === "Logs")
            mainLogsScreen.visible = true
        else if (screenName === "DataLogs")
            dataLog.visible = true
    }

    // Shows the screen to return to after this one was hidden.
    function returnToOpener() {
        if (isFromSetting === false)
            homeScreen.visible = true
        else
            hideLanguageScreen(isFromScreen)
    }

    // The language whose texts the interface shows: the stored one once a language
    // was confirmed (start-up installs it), English before.
    function languageInForce() {
        if (appSetup.isLanguageSet == true && languageTumblerFrame.indexOfElement(appSetup.language) !== undefined)
            return appSetup.language
        return "English"
    }

    // Every opening starts on the language in force, so that confirming without
    // turning the wheel keeps it. The wheel is put there when the screen is made and
    // whenever it closes, so that it does not turn in sight when the screen opens.
    function showLanguageInForce() {
        languageTumblerFrame.setCurrentLanguage(languageInForce())
    }

    onVisibleChanged: showLanguageInForce()
    Component.onCompleted: showLanguageInForce()

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    Rectangle {
        id: rectangle
        x: 382
        y: 214
        width: 599
        height: 50
        color: "#ffffff"

        Text {
            id: text1
            x: 229
            y: 14
            width: 140
            text: exportDataLogPopUp.headingText
            color: "#344550"
            font.pixelSize: 19
            font.weight: Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: languageTumblerFrame
        objectName: "languageTumblerFrame"
        x: 548
        y: 295
        width: 270
        height: 230
        color: colors.transparentColor

        function setCurrentLanguage(language) {
            var index = indexOfElement(language)
            if (index !== undefined)
                languageTumbler.currentIndex = index
        }

        function indexOfElement(element) {
            for (var i = 0; i < languageModel.count; ++i) {
                if (languageModel.get(i).language === element)
                    return i
            }
        }

        ListModel {
            id: languageModel
            ListElement { language: "English" }
            ListElement { language: "Français" }
            ListElement { language: "Deutsch" }
            ListElement { language: "Italiano" }
            ListElement { language: "Español" }
            ListElement { language: "中文" }
            ListElement { language: "Português" }
            ListElement { language: "日本語" }
            ListElement { language: "한국어" }
            ListElement { language: "русский" }
        }

        PickerTumbler {
            id: languageTumbler
            objectName: "languageTumbler"
            x: 0
            y: 40
            width: 270
            height: 150
            model: languageModel
            role: "language"

            onCurrentIndexChanged: exportDataLogPopUp.selectedLanguage = languageModel.get(currentIndex).language
        }

        Image {
            id: upButton
            objectName: "upButton"
            width: 32
            height: 20
            anchors.horizontalCenter: languageTumbler.horizontalCenter
            anchors.bottom: languageTumbler.top
            anchors.bottomMargin: 20
            source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Up.png"

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (languageTumbler.currentIndex === languageModel.count - 1)
                        languageTumbler.currentIndex = 0
                    else
                        languageTumbler.currentIndex = languageTumbler.currentIndex + 1
                }
            }
        }

        Image {
            id: downButton
            objectName: "downButton"
            width: 32
            height: 20
            anchors.horizontalCenter: languageTumbler.horizontalCenter
            anchors.top: languageTumbler.bottom
            anchors.topMargin: 20
            source: "../assets/Icons_Misc/Icon_Chevron_Swipe_Down.png"

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (languageTumbler.currentIndex === 0)
                        languageTumbler.currentIndex = languageModel.count - 1
                    else
                        languageTumbler.currentIndex = languageTumbler.currentIndex - 1
                }
            }
        }
    }

    Rectangle {
        id: rectLogin
        objectName: "confirmButton"
        y: 542
        width: 150
        height: 40
        color: "#2EA2EC"
        radius: 6

        Label {
            id: label10
            objectName: "confirmLabel"
            x: 25
            y: 5
            width: 100
            height: 30
            text: exportDataLogPopUp.confirmText
            color: "#FFFFFF"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pointSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: rectLogin.color = "#2481bc"
            onExited: rectLogin.color = "#2EA2EC"
            onClicked: {
                ls.updateLanguage(selectedLanguage)
                appSetup.language = selectedLanguage
                appSetup.isLanguageSet = 1
                appSetup.setSetupValues()
                exportDataLogPopUp.visible = false
                returnToOpener()
            }
        }
    }
}
