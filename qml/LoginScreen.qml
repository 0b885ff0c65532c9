// First-start language screen: shown until a language was chosen; Start leads home.
import QtQuick 2.7
import "CustomComponents"

LanguageScreenBase {
    id: exportDataLogPopUp

    headingText: qsTr("Please select Language") + ls.translatedText
    confirmText: isFromSetting ? qsTr("Save") + ls.translatedText : qsTr("Start") + ls.translatedText
    confirmX: 613
}
