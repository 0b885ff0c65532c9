// Data log browser (placeholder): carries the properties that the history file
// sets screen and the completion popup use.
import QtQuick 2.7

Rectangle {
    property string titratorName: ""
    property bool connectionStatus: false
    property string dbFileName: ""
    // 1 for an export, 2 for a print.
    property int typeExport: 1

    width: 1366
    height: 704
    color: "#f6f7f7"
}
