// Main window: opens on the language screen until a language was chosen.
import QtQuick 2.12
import QtQuick.Window 2.12

Window {
    id: mainWindow
    visible: true
    width: 1366
    height: 704
    title: qsTr("ZelkaZothK450")

    function erropopup() {
    }

    Text {
        id: loginScreen
        objectName: "loginScreen"
        anchors.centerIn: parent
        visible: !appSetup.isLanguageSet
        text: qsTr("Select Language") + ls.translatedText
    }

    Text {
        id: homeScreen
        objectName: "homeScreen"
        anchors.centerIn: parent
        visible: appSetup.isLanguageSet
        text: qsTr("Home") + ls.translatedText
    }
}
