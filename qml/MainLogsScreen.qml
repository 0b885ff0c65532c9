// History file sets screen: one titrator and the sets imported from it, newest
// first; Import downloads a new set, a row click opens a set in the data log
// browser, Delete removes the ticked sets through the confirmation popup.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "Background"
import "CustomComponents"

Rectangle {
    id: mainlog

    // Written by the home screen when it opens a titrator.
    property var serialNo
    property string databaseVersion: ""
    property bool isconnectStatus: false
    property var ipAddress
    // Paths of the ticked sets, in the order they were ticked.
    property var insertArray: []
    property bool isChecked: false
    property bool isImportCompleted: false
    // The imports under way, by titrator serial: each from its Import click to the end of its
    // set's registration, or to the failure that ends it. The screen stays in use meanwhile, so
    // the user may leave it or open another titrator; each titrator's import is its own: another
    // titrator's screen shows that titrator's own state and takes its Import, and an outcome
    // belongs to its titrator, whichever the screen shows by then.
    property var imports: ({})
    readonly property bool importRunning: serialNo !== undefined && imports.hasOwnProperty(serialNo)
    // Set through setSpinner by the row openings.
    property bool openingSet: false
    property bool isDBVersionIncompatible: false
    property bool isDataLogLoad: false
    property int count: 0
    // The detail lines of a set stand 13 or 14 pixels apart. A Chinese, Japanese or
    // Korean line stands taller than a Latin one of the same size (its ideographs
    // reach above the capitals), so at 13 pixels its ink would touch the next line's;
    // lines in those scripts are drawn a pixel smaller and a pixel lower. The heading
    // stands three pixels higher and the first line a pixel higher still, so that the
    // heading, the first line and the second keep clear space between their ink.
    readonly property bool tallScript:
        /[\u3040-\u30ff\u3400-\u9fff\uac00-\ud7af]/.test(qsTr("Titrator Name: ") + ls.translatedText)
    readonly property int detailPixelSize: tallScript ? 12 : 13

    property alias noDisplay: nodisplay.visible
    property alias mainListscroll: mainListScroll.visible
    property alias modelName: listView.model
    property alias logsarrowImage: screenMenuBar.markVisible
    property alias titratorName: label1.text

    width: 1366
    height: 703
    color: colors.azureColor

    // Nothing reaches the screens beneath this one.
    ScreenBlocker {}

    // The selection is what the rows show: each row's tick is bound to it, so a row made anew
    // (a language change rebuilds the list) shows whether its set is selected.
    function insertIntoArray(dBName) {
        var selection = insertArray.slice()
        var position = selection.indexOf(dBName)
        if (isChecked === true && position < 0)
            selection.push(dBName)
        else if (isChecked !== true && position >= 0)
            selection.splice(position, 1)
        else
            return
        insertArray = selection
    }

    function isSelected(dBName) {
        return insertArray.indexOf(dBName) >= 0
    }

    // The selected sets that the list shows, in the order they were ticked: only a set that
    // shows a tick is ever handed to the deletion.
    function shownSelection() {
        var listed = []
        for (var i = 0; i < loginfo.titratorInfo.length; ++i)
            listed.push(String(loginfo.titratorInfo[i].lanthorDBName))
        return insertArray.filter(function (path) { return listed.indexOf(String(path)) >= 0 })
    }

    function getWord(name) {
        return name.split(" ")[1]
    }

    function setTitrationConnectionStatus() {
        titratorImage.source = isconnectStatus === true ? "./assets/Lanthor_Titrator_OK.png"
                                                        : "./assets/Lanthor_Titrator_NotConnected.png"
    }

    // Called by the home screen once it has written the values of an opening; a
    // return from another screen or popup leaves the image as it is.
    function titratorOpened() {
        setTitrationConnectionStatus()
    }

    function setSpinner(on) {
        openingSet = on
    }

    function rereadList() {
        loginfo.getTitratorDBFiles(serialNo)
    }

    function showNoSetsPanel() {
        noDisplay = loginfo.titratorInfo.length === 0
    }

    function setImport(serial, running) {
        var next = {}
        for (var key in imports) {
            if (key !== serial)
                next[key] = true
        }
        if (running)
            next[serial] = true
        imports = next
    }

    function isImporting(serial) {
        return imports.hasOwnProperty(serial)
    }

    function startImport() {
        var serial = serialNo
        if (isImporting(serial))
            return
        isDBVersionIncompatible = false
        isImportCompleted = false
        setImport(serial, true)
        titratorManager.downloadDatabase(serial, databaseVersion)
        // No download started: a version this program does not read, or a titrator the registry
        // has not met in this run.
        if (isDBVersionIncompatible) {
            endImport(serial)
            showOutcome(serial, qsTr("Warning"), qsTr("History File Version is Incompatible"))
        } else if (isImporting(serial) && !titratorManager.isDownloading(serial)) {
            importFailed(serial)
        }
    }

    function endImport(serial) {
        setImport(serial, false)
    }

    // The titrator's answer failed the import: the titrator is said not connected.
    function importFailed(serial) {
        endImport(serial)
        if (serial === serialNo)
            titratorImage.source = "./assets/Lanthor_Titrator_NotConnected.png"
        titratormodel.setConnectionStatus(serial, "Not Connected")
        showOutcome(serial, qsTr("Warning"), qsTr("Titrator is Not Connected"))
        if (serial === serialNo)
            showNoSetsPanel()
    }

    // An outcome shown over its own titrator's screen says what happened; shown anywhere else it
    // names the titrator as well.
    function showOutcome(serial, title, message) {
        if (!(mainlog.visible && serial === serialNo))
            message += "\n" + qsTr("Titrator: %1").arg(serial)
        warningPopup.display(title, message)
    }

    // The file name of a set: the last part of its path.
    function fileNameOf(path) {
        var text = String(path)
        return text.substring(text.lastIndexOf("/") + 1)
    }

    function importedOn(dateTime) {
        return qsTr("History Imported on ") + ls.translatedText + Qt.formatDateTime(dateTime, Qt.DefaultLocaleShortDate)
    }

    function openSet(set) {
        dataLog.titratorName = set.titratorName
        dataLog.connectionStatus = isconnectStatus
        // A binding, so that the browser's heading follows a later change of language.
        var importedAt = set.importedDateTime1
        dataLog.dbFileName = Qt.binding(function () { return importedOn(importedAt) })
        isDataLogLoad = false
        // A refused file is said through historyFileNotUsable and shows nothing.
        if (dm.getConnectionFromDb(set.lanthorDBName, 0, serialNo, set.titrationCount, set.standCount,
                                   set.calCount, set.measureCount, set.methodCount))
            dataLog.visible = true
    }

    function deleteSelected() {
        mainlog.visible = false
        var selection = shownSelection()
        insertArray = selection
        if (selection.length === 0) {
            warningPopup.display(qsTr("Warning"), qsTr("Please select atleast one history file to delete"))
            mainlog.visible = true
        } else {
            deletePopUp.dbArray = selection
            deletePopUp.serialNo = serialNo
            deletePopUp.visible = true
        }
    }

    function chooseSetting(entry) {
        mainlog.visible = false
        if (entry === "Add IP") {
            ipAddresspopup.fromscreen = "Logs"
            ipAddresspopup.visible = true
        } else {
            languageSettingScreen.isFromSetting = true
            languageSettingScreen.isFromScreen = "Logs"
            languageSettingScreen.visible = true
        }
    }

    // Every refill of the list builds unticked rows, so the selection starts over.
    Connections {
        target: loginfo

        function onValueChanged() {
            insertArray = []
        }
    }

    Connections {
        target: titratorManager

        function onIncompatibleDBVersion() {
            isImportCompleted = false
            isDBVersionIncompatible = true
        }

        // The outcome of an import changes what the screen shows only while it shows that
        // titrator, and never brings the screen back when the user has gone elsewhere. The
        // download has arrived; the import goes on until its set is registered.
        function onTitratorDatabaseDownloaded(serialNumber) {
            if (!isImporting(serialNumber))
                return
            isImportCompleted = true
            if (serialNumber === serialNo)
                titratorImage.source = "./assets/Lanthor_Titrator_OK.png"
            titratormodel.setConnectionStatus(serialNumber, "Connected")
            titratormodel.serial = serialNumber
        }

        // The titrator answered but the program could not store the body (no room, a folder, a
        // write, a sync or a rename refused): the import failed, and the titrator is as it was.
        function onTitratorDatabaseNotStored(serialNumber) {
            if (!isImporting(serialNumber))
                return
            endImport(serialNumber)
            if (serialNumber === serialNo)
                showNoSetsPanel()
            showOutcome(serialNumber, qsTr("Import"), qsTr("History file not saved"))
        }

        function onTitratorDatabaseFailed(serialNumber) {
            if (isImporting(serialNumber))
                importFailed(serialNumber)
        }
    }

    Connections {
        target: dm

        // The registration of a download ends its titrator's import.
        function onNewDatabaseAdded(serialNumber) {
            endImport(serialNumber)
            if (serialNumber === serialNo) {
                rereadList()
                showNoSetsPanel()
            }
        }

        // A file found in the titrator's folder became a set during its Import: listed at once,
        // whatever the Import then says of its own download.
        function onFoundSetAdded(serialNumber) {
            if (serialNumber === serialNo) {
                rereadList()
                showNoSetsPanel()
            }
        }

        // The set was registered before: nothing new.
        function onNewDatabaseNotAdded(serialNumber) {
            endImport(serialNumber)
            showOutcome(serialNumber, qsTr("Import"), qsTr("No new data available"))
        }

        // The titrator sent something that is no usable history file.
        function onNewDatabaseRefused(serialNumber) {
            endImport(serialNumber)
            showOutcome(serialNumber, qsTr("Import"), qsTr("History file not usable"))
        }

        // The titrator sent a history file of another version.
        function onNewDatabaseIncompatible(serialNumber) {
            endImport(serialNumber)
            showOutcome(serialNumber, qsTr("Import"), qsTr("History File Version is Incompatible"))
        }

        // The program could not store the set.
        function onNewDatabaseNotStored(serialNumber) {
            endImport(serialNumber)
            showOutcome(serialNumber, qsTr("Import"), qsTr("History file not saved"))
        }

        // The opened set's file was refused, or its rows could not all be read: the browser
        // shows nothing of it.
        function onHistoryFileNotUsable() {
            dataLog.visible = false
            mainlog.visible = true
            warningPopup.display(qsTr("Warning"), qsTr("History file not usable"))
        }
    }

    // Started by nothing; kept with the screen's other states.
    Timer {
        id: nextScreenTimer
        interval: 1000
        repeat: false
        onTriggered: {
            setSpinner(!isDataLogLoad)
            dataLog.visible = isDataLogLoad
        }
    }

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    FontLoader {
        id: robotoLight
        source: "./assets/Fonts/roboto.light.ttf"
    }

    Text {
        id: label
        x: 29
        y: 81
        width: 81
        height: 38
        text: qsTr("Logs") + ls.translatedText
        color: colors.deeptangaroaColor
        font.family: robotoLight.name
        font.pixelSize: 35
    }

    Image {
        id: titratorImage
        objectName: "titratorImage"
        x: 680
        y: 45
        width: 79
        height: 79
        source: "./assets/Lanthor_Titrator_NotConnected.png"
    }

    Text {
        id: label1
        objectName: "titratorNameLabel"
        x: 659
        y: 131
        width: 122
        height: 16
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        font.family: robotoRegular.name
        font.pixelSize: 19
    }

    Rectangle {
        id: roundRect
        x: 26
        y: 166
        width: 160
        height: 32
        radius: 6
        color: colors.suvaGreyColor

        Rectangle {
            id: button
            width: parent.width
            height: 6
            anchors.bottom: parent.bottom
            color: colors.suvaGreyColor

            Text {
                id: tabLabel
                // At (52, 175) in the window.
                x: 26
                y: -17
                text: qsTr("Historical File Sets") + ls.translatedText
                color: colors.whiteColor
                font.family: robotoRegular.name
                font.pixelSize: 13
                renderType: Text.NativeRendering
            }
        }
    }

    Rectangle {
        id: refreshBtn
        objectName: "importBtn"
        x: 1206
        y: 147
        width: 140
        height: 40
        radius: 6
        color: colors.zirconColor

        Image {
            id: importImg
            x: 4
            y: 4
            width: 34
            height: 34
            source: "./assets/NavBar_ExportReport_NotSelected.png"
        }

        Text {
            id: refreshLable
            x: 51
            y: 9
            width: 55
            height: 22
            text: qsTr("Import") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoMedium.name
            font.pixelSize: 19
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: refreshBtn.color = colors.ironColor
            onExited: refreshBtn.color = colors.zirconColor
            onClicked: startImport()
        }
    }

    Rectangle {
        id: deleteBtn
        objectName: "deleteBtn"
        x: 1060
        y: 147
        width: 140
        height: 40
        radius: 6
        color: colors.zirconColor

        Image {
            id: deleteImg
            x: 4
            y: 4
            width: 32
            height: 32
            source: "./assets/Icons_Buttons/Button_Icon_DeleteTrash.png"
        }

        Text {
            id: deleteLabel
            x: 51
            y: 9
            width: 55
            height: 22
            text: qsTr("Delete") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoMedium.name
            font.pixelSize: 19
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: deleteBtn.color = colors.ironColor
            onExited: deleteBtn.color = colors.zirconColor
            onClicked: deleteSelected()
        }
    }

    ScrollView {
        id: mainListScroll
        objectName: "mainListScroll"
        x: 0
        y: 198
        width: 1366
        height: 472

        ListView {
            id: listView
            objectName: "setList"
            clip: true
            model: loginfo.titratorInfo
            delegate: component123

            // The pointer below the tab; its lower half shows above the first row,
            // whose delegates lie at z 1.
            Rectangle {
                id: indicator
                parent: listView.contentItem
                x: 90
                y: -12
                z: 2
                width: 24
                height: 24
                rotation: 45
                color: colors.suvaGreyColor
            }
        }
    }

    Component {
        id: component123

        Rectangle {
            id: mainlistviewRect

            property int indexValue: index

            width: 1366
            height: 160
            color: colors.zirconColor

            Rectangle {
                y: 156
                width: 1366
                height: 4
                color: colors.azureColor
            }

            CheckBox {
                id: checkBox
                objectName: "checkBox"
                x: 14
                y: 67
                width: 26
                height: 26
                checked: mainlog.isSelected(modelData.lanthorDBName)
                style: CheckBoxStyle {
                    indicator: Rectangle {
                        implicitWidth: 26
                        implicitHeight: 26
                        radius: 5
                        border.width: 4
                        border.color: colors.summerSkyColor
                        color: control.checked ? colors.summerSkyColor : colors.whiteColor

                        Image {
                            id: checkImage
                            anchors.fill: parent
                            visible: control.checked
                            source: "../assets/Images/Button_Icon_Checkmark_White.png"
                        }
                    }
                }
                // A tick set by the user changes the selection; one that follows the selection
                // has nothing to change.
                onCheckedChanged: {
                    if ((checked === true) === mainlog.isSelected(modelData.lanthorDBName))
                        return
                    mainlog.isChecked = checked === true
                    mainlog.insertIntoArray(modelData.lanthorDBName)
                }
                // A click sets the tick itself; it follows the selection again from then on.
                onClicked: checked = Qt.binding(function () { return mainlog.isSelected(modelData.lanthorDBName) })
            }

            // The name and the file name come from the titrator's database.
            Text {
                id: dbName
                objectName: "importedText"
                x: 50
                y: mainlog.tallScript ? 17 : 20
                width: 166
                height: 22
                text: mainlog.importedOn(modelData.importedDateTime1)
                textFormat: Text.PlainText
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pixelSize: 21
            }

            Text {
                objectName: "setNameText"
                x: 50
                y: 43
                width: 405
                height: 19
                text: qsTr("Titrator Name: ") + ls.translatedText + modelData.titratorName
                textFormat: Text.PlainText
                font.family: robotoRegular.name
                font.pixelSize: mainlog.detailPixelSize
            }

            Text {
                objectName: "fileNameText"
                x: 50
                y: 56
                width: 405
                height: 19
                text: qsTr("Filename: ") + ls.translatedText + mainlog.fileNameOf(modelData.lanthorDBName)
                textFormat: Text.PlainText
                font.family: robotoRegular.name
                font.pixelSize: mainlog.detailPixelSize
                topPadding: mainlog.tallScript ? 1 : 0
            }

            Text {
                id: tCount
                objectName: "titrationCountText"
                x: 50
                y: 70
                width: 405
                height: 19
                text: qsTr("Titrations: ") + ls.translatedText + modelData.titrationCount
                font.family: robotoRegular.name
                font.pixelSize: mainlog.detailPixelSize
                topPadding: mainlog.tallScript ? 1 : 0
            }

            Text {
                id: sCount
                objectName: "standCountText"
                x: 50
                y: 84
                width: 405
                height: 19
                text: qsTr("Standardizations: ") + ls.translatedText + modelData.standCount
                font.family: robotoRegular.name
                font.pixelSize: mainlog.detailPixelSize
                topPadding: mainlog.tallScript ? 1 : 0
            }

            Text {
                id: cCount
                objectName: "calCountText"
                x: 50
                y: 98
                width: 405
                height: 19
                text: qsTr("Calibrations: ") + ls.translatedText + modelData.calCount
                font.family: robotoRegular.name
                font.pixelSize: mainlog.detailPixelSize
                topPadding: mainlog.tallScript ? 1 : 0
            }

            Text {
                id: mCount
                objectName: "measureCountText"
                x: 50
                y: 112
                width: 405
                height: 19
                text: qsTr("Measurements: ") + ls.translatedText + modelData.measureCount
                font.family: robotoRegular.name
                font.pixelSize: mainlog.detailPixelSize
                topPadding: mainlog.tallScript ? 1 : 0
            }

            Text {
                id: metCount
                objectName: "methodCountText"
                x: 50
                y: 126
                width: 405
                height: 19
                text: qsTr("Methods: ") + ls.translatedText + modelData.methodCount
                font.family: robotoRegular.name
                font.pixelSize: mainlog.detailPixelSize
                topPadding: mainlog.tallScript ? 1 : 0
            }

            Image {
                x: 1317
                y: 65
                width: 18
                height: 30
                source: "./assets/QX_ForwardChevron.png"
            }

            MouseArea {
                objectName: "rowArea"
                x: 50
                width: 1316
                height: 160
                hoverEnabled: true
                onEntered: mainlistviewRect.color = colors.botticelliColor
                onExited: mainlistviewRect.color = colors.zirconColor
                onClicked: mainlog.openSet(modelData)
            }

            // Started by nothing; kept with the row's other states.
            Timer {
                id: spinnerTimer
                interval: 1000
                repeat: false
                onTriggered: dm.getConnectionFromDb(modelData.lanthorDBName, 0, mainlog.serialNo,
                                                    modelData.titrationCount, modelData.standCount,
                                                    modelData.calCount, modelData.measureCount,
                                                    modelData.methodCount)
            }

            Timer {
                id: spinnerTimer2
                interval: 1000
                repeat: false
                onTriggered: {
                    mainlog.setSpinner(false)
                    dataLog.visible = true
                }
            }
        }
    }

    Rectangle {
        id: nodisplay
        objectName: "nodisplay"
        x: 0
        y: 198
        width: 1366
        height: 472
        color: colors.azureColor
        visible: false

        Text {
            id: text1
            x: 231
            y: 162
            width: 904
            height: 40
            objectName: "noSetsText"
            // While the titrator's import runs, what is under way rather than a call to Import.
            text: (mainlog.importRunning ? qsTr("Importing the history file set...")
                                         : qsTr("There are no logs to display. Please click Import Button to get logs"))
                  + ls.translatedText
            color: colors.suvaGreyColor
            font.family: robotoMedium.name
            font.pixelSize: 30
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    AnimatedImage {
        id: spinnerscreen
        objectName: "spinner"
        x: 989
        y: 142
        width: 50
        height: 50
        source: "./assets/Images/Spin.gif"
        // Turns while the shown titrator's import runs, until its set is registered.
        visible: mainlog.importRunning || mainlog.openingSet
    }

    // While the shown titrator's import runs its button takes no second click; the rest of the
    // screen, the menu bar and Delete among them, stays in use.
    MouseArea {
        id: mouse1
        objectName: "inputBlocker"
        anchors.fill: refreshBtn
        visible: spinnerscreen.visible === true
    }

    ScreenMenuBar {
        id: screenMenuBar
        objectName: "menuBar"
        logsCurrent: true
        onHomeClicked: {
            mainlog.visible = false
            homeScreen.visible = true
        }
        onAboutClicked: {
            aboutScreen.fromscreen = "Logs"
            aboutScreen.visible = true
        }
        onSettingChosen: mainlog.chooseSetting(entry)
    }
}
