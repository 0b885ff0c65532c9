// History file sets screen (placeholder): carries the properties that the home
// screen writes when it opens a titrator.
import QtQuick 2.7

Rectangle {
    id: mainlog

    property var serialNo
    property string databaseVersion: ""
    property bool isconnectStatus: false
    property var ipAddress
    property var insertArray: []
    property bool noDisplay: false
    property bool mainListscroll: false
    property bool logsarrowImage: false
    property string titratorName: ""

    width: 1366
    height: 703
    color: "#f6f7f7"
}
