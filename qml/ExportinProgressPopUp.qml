// Export or print in progress: follows the report controller's progress signals over a
// run, which lasts from the first request a dialog sets going until every request made
// during it has ended (the user may close the popup and ask again meanwhile, and one
// request may write several kinds). One tick after the last end it closes itself and tells
// the user how the whole run went: the completion message, that no log lay in the chosen
// range, that the history file holds no reports of the logs, that the printer is not
// connected, or (shown here) how many reports were written, how many records could not be
// read and how many reports were not written, with the folder.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "Background"

PopupBackground {
    // The count of the last report the controller announced, and the reports of its kind.
    property int minProgressVal: 0
    property int maxProgressVal: 0
    property int dynamicTimer: 25
    property alias simpleTimerStart: simpletimer

    // Reports the controller started in this run, and those it could not write.
    property int reportsStarted: 0
    property int failedReports: 0
    // Whether the report being written has already counted as not written (a report of
    // several files counts once).
    property bool currentReportFailed: false
    // The reports of the run's ended kinds and method exports, and those announced for the
    // kind being written.
    property int reportsOfRun: 0
    property int kindReports: 0
    // Set while a method export hands its methods over: their announcements are no kind's.
    property bool methodsWriting: false
    // Records the controller could not read as reports, and whether the file holds none.
    property int unreadRecords: 0
    property bool noReportsStored: false
    property string failedFolder: ""
    // The run ended with reports not written; the popup stays open and says so.
    property bool showsFailure: false
    // Set while the popup shows itself again for the end of a run the user had closed.
    property bool reopening: false
    // From the first request of a run to the message at its end: the controller's signals
    // of work that no export or print started here end in no message.
    property bool runActive: false
    // Requests set going in this run that have not ended yet, and those that have.
    property int pendingRequests: 0
    property int requestsEnded: 0

    title: (showsFailure ? (dataLog.typeExport == 1 ? qsTr("Export Failed") : qsTr("Print Failed"))
                         : (dataLog.typeExport == 1 ? qsTr("Export in Progress") : qsTr("Print in Progress")))
           + ls.translatedText
    crossimage: false

    // Shown outside a run, it starts from empty counters.
    onVisibleChanged: {
        if (visible && !reopening && !runActive)
            resetCounters()
    }

    function resetCounters() {
        simpletimer.stop()
        minProgressVal = 0
        maxProgressVal = 0
        reportsStarted = 0
        failedReports = 0
        currentReportFailed = false
        reportsOfRun = 0
        kindReports = 0
        unreadRecords = 0
        noReportsStored = false
        failedFolder = ""
        showsFailure = false
        requestsEnded = 0
    }

    // A dialog sets a request going: the first of a run starts it from empty counters; a
    // later one joins the run, whose end then waits for it too.
    function requestStarted() {
        if (!runActive) {
            resetCounters()
            runActive = true
        }
        showsFailure = false
        pendingRequests = pendingRequests + 1
        simpletimer.stop()
    }

    // A request of the run has ended; after the last one the tick closes the run.
    function requestEnded() {
        if (!runActive || pendingRequests <= 0)
            return
        requestsEnded = requestsEnded + 1
        pendingRequests = pendingRequests - 1
        if (pendingRequests === 0)
            simpletimer.start()
    }

    // The method export hands its methods over one by one between these two calls; `count`
    // is the number of methods it handed over.
    function methodsStarted() {
        methodsWriting = true
    }
    function methodsEnded(count) {
        methodsWriting = false
        reportsOfRun = reportsOfRun + count
        requestEnded()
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

    // A request that could not start (nothing to hand to the controller): alone in its
    // run it closes the popup quietly; otherwise the run ends with the others.
    function endWithoutRun() {
        if (runActive && pendingRequests > 0)
            pendingRequests = pendingRequests - 1
        if (runActive && pendingRequests === 0 && requestsEnded > 0) {
            simpletimer.start()
            return
        }
        if (pendingRequests > 0)
            return
        simpletimer.stop()
        runActive = false
        hideSinglePopup(exportinProgressPopUp)
    }

    // How the run went: the reports written, the records that could not be read, and the
    // reports that were not written with their folder.
    function failureText() {
        var written = Math.max(0, reportsOfRun - failedReports - unreadRecords)
        var lines = [qsTr("Reports written: %1 of %2").arg(written).arg(reportsOfRun) + ls.translatedText]
        if (unreadRecords > 0)
            lines.push(qsTr("Records that could not be read: %1").arg(unreadRecords) + ls.translatedText)
        if (failedReports > 0)
            lines.push(qsTr("%1 of %2 reports were not written to the folder").arg(failedReports).arg(reportsOfRun)
                       + ls.translatedText + "\n" + failedFolder)
        return lines.join("\n")
    }

    // The tick: the timer starts only when every request of the run has ended.
    function finishRun() {
        simpletimer.stop()
        if (!runActive || pendingRequests > 0)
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
            // The titles are the completion popup's own.
            if (dataLog.typeExport == 1)
                warningPopup.display(qsTranslate("ExportCompletePopUp", "Export Complete") + ls.translatedText,
                                     qsTr("Export is completed") + ls.translatedText)
            else
                warningPopup.display(qsTranslate("ExportCompletePopUp", "Print Complete") + ls.translatedText,
                                     qsTr("Print is completed") + ls.translatedText)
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
            if (!methodsWriting)
                kindReports = maxProgress
        }
        function onCompleteSingleReportGenerate(value) {
            minProgressVal = value
            reportsStarted = reportsStarted + 1
            currentReportFailed = false
        }
        function onReportstartGenerate() {
            progressBar.value = minProgressVal
            showProgress(minProgressVal, maxProgressVal)
        }
        // A kind has ended: its reports count for the run.
        function onCompletedReportGeneration() {
            if (methodsWriting)
                return
            reportsOfRun = reportsOfRun + kindReports
            kindReports = 0
        }
        function onExportRequestEnded() {
            requestEnded()
        }
        // One report can fail in more than one file (a CSV summary and its raw data):
        // it counts once.
        function onReportWriteFailed(path) {
            if (!currentReportFailed) {
                failedReports = failedReports + 1
                currentReportFailed = true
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
        // Closing does not end the run: its end is still said when the last request ends.
        onClicked: {
            hideSinglePopup(exportinProgressPopUp)
            dynamicTimer = 25
        }
    }
}
