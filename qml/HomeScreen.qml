// Home screen: the titrators stored and reported by the network, the one automatic
// discovery of a run, Refresh, the settings menu, About, and the opening of a
// titrator's history file sets.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import "Background"
import "CustomComponents"

Rectangle {
    id: homePage

    // Set at the first list update of the run; until then showing the page loads the list.
    property bool isAutoDiscoveryPerformed: false
    // False from a discovery pass's start until the registry reports it complete.
    property bool isImportCompleted: false
    property alias noDisplay: nodisplay.visible
    property alias mainListscroll: mainListScroll.visible
    property int count: 0
    // A Chinese, Japanese or Korean line stands taller than a Latin one of the same size
    // (its ideographs reach above the capitals): in those scripts a titrator's serial
    // number stands two pixels higher and its name a pixel higher, so that the three
    // lines under the serial number keep clear space between their ink.
    readonly property bool tallScript:
        /[\u3040-\u30ff\u3400-\u9fff\uac00-\ud7af]/.test(qsTr("Serial No: ") + ls.translatedText)
    property bool collapsed: true
    // What the clicked row showed, kept for the opening a second later: the row
    // itself is rebuilt whenever the list changes meanwhile.
    property var pendingTitrator: null

    width: 1366
    height: 703
    color: colors.azureColor

    // Nothing reaches the screens beneath this one.
    ScreenBlocker {}

    // "Connection Status: <status>" → whether the status is exactly "Connected".
    function test(connection) {
        var prefix = "Connection Status: "
        var status = connection.indexOf(prefix) === 0 ? connection.substring(prefix.length) : connection
        return status === "Connected"
    }

    function getWord(name) {
        return name.split(" ")[1]
    }

    function loadList() {
        if (homePage.visible && !isAutoDiscoveryPerformed)
            dm.getTitratorListFromDB()
    }

    function setSpinner(on) {
        spinnerscreen.visible = on
    }

    // Row click: the values are taken now; the history opens one second later.
    function beginOpening(row) {
        pendingTitrator = {
            serial: row.serial,
            name: row.name,
            connectionStatus: row.connectionStatus,
            ipAddress: row.ipAddress,
            dBVersion: row.dBVersion
        }
        mainlogVisibleTImer1.start()
        setSpinner(true)
    }

    function openTitrator() {
        var row = pendingTitrator
        mainlogVisibleTImer2.start()
        loginfo.getTitratorDBFiles(row.serial)
        mainLogsScreen.noDisplay = loginfo.titratorInfo.length === 0
        mainLogsScreen.isconnectStatus = row.connectionStatus === "Connected"
        mainLogsScreen.titratorName = row.name
        mainLogsScreen.ipAddress = row.ipAddress
        mainLogsScreen.serialNo = row.serial
        mainLogsScreen.mainListscroll = true
        mainLogsScreen.logsarrowImage = true
        mainLogsScreen.databaseVersion = row.dBVersion
        mainLogsScreen.titratorOpened()
    }

    function chooseSetting(entry) {
        homePage.visible = false
        if (entry === "Add IP") {
            ipAddresspopup.fromscreen = "Home"
            ipAddresspopup.visible = true
        } else {
            languageSettingScreen.isFromSetting = true
            languageSettingScreen.isFromScreen = "Home"
            languageSettingScreen.visible = true
        }
    }

    Component.onCompleted: loadList()
    onVisibleChanged: loadList()

    Connections {
        target: dm

        function onTitratorListUpdated() {
            if (!isAutoDiscoveryPerformed) {
                isAutoDiscoveryPerformed = true
                startNetworkDiscovery.start()
            }
        }
    }

    Connections {
        target: titratorManager

        function onRefreshComplete() {
            setSpinner(false)
            isImportCompleted = true
            noDisplay = false
        }

        function onTitratorNotFound() {
            setSpinner(false)
            isImportCompleted = false
        }
    }

    // Puts the first discovery after the handling of the first list update.
    Timer {
        id: startNetworkDiscovery
        objectName: "startNetworkDiscovery"
        interval: 0
        repeat: false
        onTriggered: {
            isImportCompleted = false
            setSpinner(true)
            dm.displayStatusNotConnected()
            titratorManager.refresh()
            importTimeout.start()
            text1.text = Qt.binding(function () { return qsTr("No titrator connected to the network") + ls.translatedText })
        }
    }

    Timer {
        id: importTimeout
        objectName: "importTimeout"
        interval: 30000
        repeat: false
        onTriggered: {
            if (!isImportCompleted)
                warningPopup.display("Warning", "No Titrator detected in the network \nMake sure the device is in the same network")
            setSpinner(false)
        }
    }

    Timer {
        id: mainlogVisibleTImer1
        objectName: "mainlogVisibleTImer1"
        interval: 1000
        repeat: false
        onTriggered: openTitrator()
    }

    Timer {
        id: mainlogVisibleTImer2
        objectName: "mainlogVisibleTImer2"
        interval: 100
        repeat: false
        onTriggered: {
            setSpinner(false)
            mainLogsScreen.visible = true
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
        id: pageTitle
        x: 29
        y: 81
        width: 81
        height: 38
        text: qsTr("Home") + ls.translatedText
        color: colors.deeptangaroaColor
        font.family: robotoLight.name
        font.pixelSize: 35
    }

    Rectangle {
        id: refreshBtn
        objectName: "refreshBtn"
        x: 1206
        y: 147
        width: 140
        height: 40
        radius: 6
        color: colors.zirconColor

        Image {
            x: 4
            y: 4
            width: 32
            height: 32
            source: "./assets/Images/Icon_Refresh.png"
        }

        // Centred at x 78.5, right of the icon; a word wider than its place is drawn smaller.
        Text {
            id: refreshLable
            x: 40
            y: 9
            width: 77
            height: 22
            text: qsTr("Refresh") + ls.translatedText
            color: colors.arsenicColor
            font.family: robotoMedium.name
            font.pixelSize: 19
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: refreshBtn.color = colors.ironColor
            onExited: refreshBtn.color = colors.zirconColor
            onClicked: {
                isImportCompleted = false
                setSpinner(true)
                dm.displayStatusNotConnected()
                titratorManager.refresh()
            }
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
            objectName: "titratorList"
            clip: true
            model: dm.titratorlist
            delegate: component123
        }
    }

    Component {
        id: component123

        Rectangle {
            id: mainlistviewRect

            property int indexValue: index

            width: 1366
            height: 106
            color: colors.zirconColor

            Rectangle {
                y: 102
                width: 1366
                height: 4
                color: colors.azureColor
            }

            // Every text of a row comes from the titrator or the stored table.
            Text {
                id: serialNo
                x: 29
                y: homePage.tallScript ? 13 : 15
                width: 166
                height: 22
                text: qsTr("Serial No: ") + ls.translatedText
                textFormat: Text.PlainText
                font.family: robotoRegular.name
                font.pixelSize: 21
                font.weight: Font.Medium
            }

            Text {
                id: dbName
                objectName: "serialText"
                x: 130
                y: homePage.tallScript ? 13 : 15
                width: 166
                height: 22
                text: modelData.serial
                textFormat: Text.PlainText
                font.family: robotoRegular.name
                font.pixelSize: 21
                font.weight: Font.Medium
            }

            Text {
                id: titratorName
                objectName: "nameText"
                x: 29
                y: homePage.tallScript ? 38 : 39
                width: 166
                height: 22
                text: qsTr("Titrator Name: ") + ls.translatedText + modelData.name
                textFormat: Text.PlainText
                font.family: robotoRegular.name
                font.pixelSize: 13
            }

            Text {
                id: version
                objectName: "versionText"
                x: 29
                y: 54
                width: 166
                height: 22
                text: qsTr("Version: ") + ls.translatedText + modelData.softwareVersion
                textFormat: Text.PlainText
                font.family: robotoRegular.name
                font.pixelSize: 13
            }

            Text {
                id: connectionLabel
                objectName: "statusText"
                x: 29
                y: 69
                width: 166
                height: 22
                text: qsTr("Connection Status: ") + ls.translatedText + modelData.connectionStatus
                textFormat: Text.PlainText
                font.family: robotoRegular.name
                font.pixelSize: 13
            }

            Image {
                x: 1317
                y: 38
                width: 18
                height: 30
                source: "./assets/QX_ForwardChevron.png"
            }

            MouseArea {
                id: listViewMouseArea
                objectName: "rowArea"
                anchors.fill: parent
                hoverEnabled: true
                onEntered: mainlistviewRect.color = colors.botticelliColor
                onExited: mainlistviewRect.color = colors.zirconColor
                onClicked: homePage.beginOpening(modelData)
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
        // Follows the stored count until the first pass completes.
        visible: dm.titratorCount === 0

        Text {
            id: text1
            objectName: "noTitratorText"
            x: 231
            y: 162
            width: 904
            height: 40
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
        x: 1137
        y: 142
        width: 50
        height: 50
        source: "./assets/Images/Spin.gif"
        visible: false
    }

    // While the spinner turns no click reaches the page.
    MouseArea {
        id: mouse1
        objectName: "inputBlocker"
        anchors.fill: parent
        visible: spinnerscreen.visible === true
    }

    ScreenMenuBar {
        id: screenMenuBar
        objectName: "menuBar"
        blocked: spinnerscreen.visible
        onAboutClicked: {
            aboutScreen.fromscreen = "Home"
            aboutScreen.visible = true
        }
        onSettingChosen: homePage.chooseSetting(entry)
    }
}
