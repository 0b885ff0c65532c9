// Pane that covers the log lists of the data log browser while the selected kind
// has no logs.
import QtQuick 2.7
import QtQuick.Controls 2.2

Rectangle {
    id: nodisplay

    width: 1366
    height: 509
    y: 0
    color: "#f6f7f7"

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    Label {
        id: text1
        objectName: "noLogsText"
        x: 231
        y: 235
        width: 904
        height: 40
        text: qsTr("There are no logs to display") + ls.translatedText
        color: "#8F8F8F"
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 30
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
