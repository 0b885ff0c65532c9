// Export or print in progress: follows the report controller's progress signals and,
// one tick after the run has ended, closes itself and tells the user how it went:
// the completion message, that no log lay in the chosen range, that the history file
// holds no reports of the logs, that the printer is not connected, or (shown here) how
// many reports were written, how many records could not be read and how many reports
// were not written, with the folder.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "Background"

PopupBackground {
    // The count of the last report the controller announced, and the reports of the run.
    property int minProgressVal: 0
    property int maxProgressVal: 0
    property int dynamicTimer: 25
    property alias simpleTimerStart: simpletimer

    // Reports the controller started in this run, and those it could not write.
    property int reportsStarted: 0
    property int failedReports: 0
    property int lastFailedReport: -1
    // Records the controller could not read as reports, and whether the file holds none.
    property int unreadRecords: 0
    property bool noReportsStored: false
    property string failedFolder: ""
    // The run ended with reports not written; the popup stays open and says so.
    property bool showsFailure: false
    // Set while the popup shows itself again for the end of a run the user had closed.
    property bool reopening: false
    // From the showing of the popup to the message at the run's end: the controller's
    // signals of work that no export or print started here end in no message.
    property bool runActive: false

    title: (showsFailure ? (dataLog.typeExport == 1 ? qsTr("Export Failed") : qsTr("Print Failed"))
                         : (dataLog.typeExport == 1 ? qsTr("Export in Progress") : qsTr("Print in Progress")))
           + ls.translatedText
    crossimage: false

    // Every run shows the popup: it starts from empty counters.
    onVisibleChanged: {
        if (visible && !reopening)
            beginRun()
    }

    function beginRun() {
        simpletimer.stop()
        minProgressVal = 0
        maxProgressVal = 0
        reportsStarted = 0
        failedReports = 0
        lastFailedReport = -1
        unreadRecords = 0
        noReportsStored = false
        failedFolder = ""
        showsFailure = false
        runActive = true
    }

    function showProgress(currentProgress, maxProgress) {
        progressBar.minimumValue = currentProgress
        progressBar.value = currentProgress
        progressBar.maximumValue = maxProgress
    }

    function startTimer() {
        hideSinglePopup(printLogScreen)
        progressBar.value = progressBar.minimumValue
    }

    function stopTimer() {
        dynamicTimer = 0
        simpletimer.stop()
        hideSinglePopup(exportCompletePopUp)
    }

    // A run that could not start (nothing to hand to the controller): closes quietly.
    function endWithoutRun() {
        simpletimer.stop()
        runActive = false
        hideSinglePopup(exportinProgressPopUp)
    }

    // How the run went: the reports written, the records that could not be read, and the
    // reports that were not written with their folder.
    function failureText() {
        var written = Math.max(0, maxProgressVal - failedReports - unreadRecords)
        var lines = [qsTr("Reports written: %1 of %2").arg(written).arg(maxProgressVal) + ls.translatedText]
        if (unreadRecords > 0)
            lines.push(qsTr("Records that could not be read: %1").arg(unreadRecords) + ls.translatedText)
        if (failedReports > 0)
            lines.push(qsTr("%1 of %2 reports were not written to the folder").arg(failedReports).arg(maxProgressVal)
                       + ls.translatedText + "\n" + failedFolder)
        return lines.join("\n")
    }

    // The tick: the timer starts only when the run has ended.
    function finishRun() {
        if (dataLog.exportIndex === 4)
            maxProgressVal = minProgressVal
        simpletimer.stop()
        if (!runActive)
            return
        runActive = false
        if (reportsStarted === 0 && unreadRecords === 0) {
            hideSinglePopup(exportinProgressPopUp)
            warningPopup.display(qsTr("Warning") + ls.translatedText,
                                 (noReportsStored ? qsTr("This history file holds no reports of these logs")
                                                  : qsTr("No log lies in the chosen range")) + ls.translatedText)
        } else if (failedReports > 0 && dataLog.typeExport != 1) {
            // A report the printer did not take: the printer is not there.
            hideSinglePopup(exportinProgressPopUp)
            showPopup(errorMsgPopUP)
        } else if (failedReports > 0 || unreadRecords > 0) {
            showsFailure = true
            // Shown again if the user closed it while the run went on.
            reopening = true
            visible = true
            reopening = false
        } else {
            hideSinglePopup(exportinProgressPopUp)
            if (dataLog.typeExport == 1)
                warningPopup.display("Export Complete", "Export is completed")
            else
                warningPopup.display("Print Complete", "Print is completed")
        }
    }

    Image {
        x: 939
        y: 169
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    Rectangle {
        id: rectangle1
        x: 453
        y: 247
        width: 460
        height: 274
        color: colors.transparentColor

        ProgressBar {
            id: progressBar
            objectName: "progressBar"
            x: 35
            y: 126
            width: 390
            height: 26
            minimumValue: 0
            maximumValue: 100
            value: 0.5
            indeterminate: false
            orientation: Qt.Horizontal
            visible: !showsFailure
            style: ProgressBarStyle {
                background: Rectangle {
                    radius: 2
                    color: colors.whiteColor
                    implicitWidth: 400
                    implicitHeight: 26
                }
                progress: Rectangle {
                    color: colors.summerSkyColor
                }
            }
        }

        // With the bar hidden, a failure message may use the bar's place as well.
        Text {
            id: text1
            objectName: "message"
            x: 35
            y: 20
            width: 390
            height: showsFailure ? 234 : 90
            text: showsFailure ? failureText()
                               : (dataLog.typeExport == 1 ? qsTr("Logs will be saved in Downloads folder")
                                                          : qsTr("Print is in progress....")) + ls.translatedText
            color: colors.arsenicColor
            font.pixelSize: 21
            font.weight: Font.Normal
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
        }
    }

    Timer {
        id: simpletimer
        objectName: "simpletimer"
        interval: 1000
        repeat: true
        running: false
        onTriggered: finishRun()
    }

    Connections {
        target: reportController
        function onMaxProgressValue(maxProgress) {
            maxProgressVal = maxProgress
        }
        function onCompleteSingleReportGenerate(value) {
            minProgressVal = value
            reportsStarted = reportsStarted + 1
        }
        function onReportstartGenerate() {
            progressBar.value = minProgressVal
            showProgress(minProgressVal, maxProgressVal)
        }
        function onCompletedReportGeneration() {
            simpletimer.start()
        }
        // One report can fail in more than one file (a CSV summary and its raw data):
        // it counts once.
        function onReportWriteFailed(path) {
            if (lastFailedReport !== minProgressVal) {
                failedReports = failedReports + 1
                lastFailedReport = minProgressVal
            }
            var slash = path.lastIndexOf("/")
            if (slash > 0)
                failedFolder = path.substring(0, slash)
        }
        function onReportRecordsUnread(count) {
            unreadRecords = unreadRecords + count
        }
        function onNoReportsStored() {
            noReportsStored = true
        }
    }

    MouseArea {
        id: mouseArea
        objectName: "closeArea"
        x: 916
        y: 155
        width: 60
        height: 60
        onClicked: {
            simpletimer.stop()
            hideSinglePopup(exportinProgressPopUp)
            dynamicTimer = 25
        }
    }
}
