// Delete confirmation popup: Yes deletes the ticked history file sets with their
// files and, a second later, re-reads the list and reports the outcome; No
// returns to the history file sets screen with the selection kept.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import "Background"

PopupBackground {
    id: exportDataLogPopUp

    // Paths of the selected sets and their titrator, written by the opener.
    property var dbArray: []
    property string serialNo: ""
    // Sets of the deletion under way that could not be deleted.
    property int failedCount: 0
    // From Yes until the report: Yes and No do nothing. The frame stays enabled,
    // so that clicks keep being swallowed instead of reaching the screens beneath.
    readonly property bool busy: spinnerscreen.visible

    titleLabel: "Delete Log"
    crossimage: false

    function deleteSelected() {
        spinnerscreen.visible = true
        failedCount = 0
        loginfo.dBArrayLength = dbArray.length
        for (var i = 0; i < dbArray.length; ++i) {
            if (!loginfo.deleteHistoryFiles(dbArray[i], serialNo, i))
                ++failedCount
        }
    }

    function report() {
        loginfo.getTitratorDBFiles(serialNo)
        spinnerscreen.visible = false
        deletePopUp.visible = false
        warningPopup.display("Delete Log", failedCount === 0
                             ? "Selected history file(s) deleted"
                             : failedCount + " of " + dbArray.length + " selected history file(s)\ncould not be deleted")
        mainLogsScreen.insertArray = []
        mainLogsScreen.noDisplay = loginfo.titratorInfo.length === 0
        mainLogsScreen.visible = true
    }

    Connections {
        target: loginfo

        function onDeleteFile() {
            deleteTimer.start()
        }
    }

    Timer {
        id: deleteTimer
        objectName: "deleteTimer"
        interval: 1000
        repeat: false
        onTriggered: report()
    }

    FontLoader {
        id: robotoRegular
        source: "../assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    Text {
        id: label
        x: 463
        y: 332
        width: 440
        height: 40
        objectName: "question"
        // Names how many sets Yes deletes.
        text: qsTr("Are you sure you want to delete %n selected history file(s)?", "", dbArray.length)
              + ls.translatedText
        color: "#344550"
        font.family: robotoRegular.name
        font.pointSize: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
    }

    Rectangle {
        id: noBtn
        objectName: "noBtn"
        x: 463
        y: 542
        width: 210
        height: 40
        radius: 6
        color: "#8f8f8f"

        Label {
            anchors.fill: parent
            text: qsTr("No") + ls.translatedText
            color: "#FFFFFF"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pointSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            enabled: !exportDataLogPopUp.busy
            onClicked: {
                deletePopUp.visible = false
                mainLogsScreen.visible = true
            }
        }
    }

    Rectangle {
        id: yesBtn
        objectName: "yesBtn"
        x: 693
        y: 542
        width: 210
        height: 40
        radius: 6
        color: "#2EA2EC"

        Label {
            anchors.fill: parent
            text: qsTr("Yes") + ls.translatedText
            color: "#FFFFFF"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pointSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            enabled: !exportDataLogPopUp.busy
            onClicked: exportDataLogPopUp.deleteSelected()
        }
    }

    AnimatedImage {
        id: spinnerscreen
        objectName: "spinner"
        x: 648
        y: 440
        width: 70
        height: 70
        source: "./assets/Images/Spin.gif"
        visible: false
    }
}
