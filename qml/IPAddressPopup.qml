// Manual address popup: the stored titrator addresses, Add with a check of the
// address's form and of duplicates, delete per row, and Done handing every
// stored address to the titrator registry.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import "Background"

PopupBackground {
    id: ipAddresspopup

    // "Home", "Logs" or "DataLogs": the screen shown again when the popup closes.
    property string fromscreen: ""
    // Follows the field until the focus rule first stores a text; kept from then on.
    property string textInputLastValue: textInput1.text

    titleLabel: "Settings"
    crossimage: false

    // Four dot-separated parts of one to three digits, each 0 to 255; nothing else.
    function validateIpAddress(ipAddress) {
        var pattern = /^(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$/
        return pattern.test(ipAddress)
    }

    function showError(message) {
        errorMessage.text = message
        errorMessage.visible = true
    }

    function showOpener() {
        if (fromscreen === "Home")
            homeScreen.visible = true
        if (fromscreen === "Logs")
            mainLogsScreen.visible = true
        if (fromscreen === "DataLogs")
            dataLog.visible = true
    }

    function addAddress() {
        rectLogin.forceActiveFocus()
        var address = textInput1.text
        if (address === "") {
            showError(Qt.binding(function() { return qsTr("Please enter IP Address") + ls.translatedText }))
            return
        }
        var valid = validateIpAddress(address)
        if (valid && !dm.checkDuplicateIPAddress(address)) {
            ipModel.sendIpAddressValues(address)
            dm.getIpAddressList()
            return
        }
        if (!valid)
            showError(Qt.binding(function() { return qsTr("Please enter valid IP address") + ls.translatedText }))
        else
            showError(Qt.binding(function() {
                return qsTr("IP address already exists. Please enter new IP address.") + ls.translatedText
            }))
    }

    function done() {
        if (dm.ipLists.length === 0) {
            showError(Qt.binding(function() { return qsTr("Please enter IP address") + ls.translatedText }))
            return
        }
        errorMessage.visible = false
        ipAddresspopup.visible = false
        showOpener()
        dm.getAllIPAddressList()
    }

    onVisibleChanged: {
        if (!visible)
            return
        errorMessage.visible = false
        textInput1.text = ""
        dm.getIpAddressList()
    }

    FontLoader {
        id: robotoRegular
        source: "../assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    Rectangle {
        id: rectangle
        x: 382
        y: 214
        width: 599
        height: 50
        color: "#ffffff"

        Text {
            id: text1
            anchors.fill: parent
            text: qsTr("Enter IP address here") + ls.translatedText
            color: "#344550"
            font.pixelSize: 19
            font.weight: Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        id: row
        x: 400
        y: 280
        width: 568
        height: 50
        spacing: 30

        Text {
            id: ipAddressLabel
            width: 120
            height: 40
            text: qsTr("IP address:") + ls.translatedText
            color: "#344550"
            font.pixelSize: 19
            font.weight: Font.Normal
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }

        Rectangle {
            id: textRectangle
            width: 270
            height: 40
            color: "#ffffff"
            border.width: 2
            border.color: colors.summerSkyColor

            TextInput {
                id: textInput1
                objectName: "addressField"
                x: 16
                width: 241
                height: 40
                anchors.verticalCenter: parent.verticalCenter
                color: "#000000"
                font.pointSize: 12
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: Qt.ImhNoPredictiveText

                function limitLength(shown) {
                    if (shown.length > 20) {
                        text = shown.substring(0, 20)
                        cursorPosition = 20
                    }
                }

                onTextChanged: limitLength(text)
                onDisplayTextChanged: limitLength(displayText)
                onActiveFocusChanged: {
                    if (activeFocus) {
                        errorMessage.visible = false
                        text = ""
                    } else if (text === "") {
                        text = ipAddresspopup.textInputLastValue
                    } else {
                        ipAddresspopup.textInputLastValue = text
                    }
                }
            }
        }

        Rectangle {
            id: rectLogin
            objectName: "addButton"
            width: 100
            height: 40
            radius: 6
            color: "#2EA2EC"

            Label {
                anchors.fill: parent
                text: "Add"
                color: "#FFFFFF"
                font.family: robotoMedium.name
                font.weight: Font.Medium
                font.pointSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onEntered: rectLogin.color = "#2481bc"
                onExited: rectLogin.color = "#2EA2EC"
                onClicked: ipAddresspopup.addAddress()
            }
        }
    }

    // Two lines under the address field, clear of the list below them in every
    // language's fonts (Chinese, Japanese and Korean lines stand taller).
    Text {
        id: errorMessage
        objectName: "errorMessage"
        x: 549
        y: 323
        width: 270
        height: 42
        color: "red"
        font.pixelSize: 14
        font.weight: Font.Normal
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignTop
        visible: false
    }

    Image {
        id: image
        objectName: "closeCross"
        x: 932
        y: 170
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"

        MouseArea {
            anchors.fill: parent
            onClicked: {
                ipAddresspopup.visible = false
                ipAddresspopup.showOpener()
            }
        }
    }

    Item {
        id: ipListview
        x: 500
        y: 368
        width: 366
        height: 180

        ListView {
            id: listView
            objectName: "addressList"
            anchors.fill: parent
            clip: true
            spacing: 2
            model: dm.ipLists
            delegate: Rectangle {
                width: listView.width
                height: 40
                color: "#fff"

                // Shown as typed.
                Text {
                    id: address
                    objectName: "addressText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.ipAddress
                    textFormat: Text.PlainText
                    color: "#344550"
                    font.pixelSize: 19
                    font.weight: Font.Normal
                }

                Image {
                    id: deleteImage
                    objectName: "deleteAddress"
                    x: 330
                    y: 0
                    width: 36
                    height: 36
                    source: "./assets/Icons_Buttons/Button_Icon_DeleteTrash.png"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: dm.deleteIPAddress(modelData.ipAddress)
                    }
                }
            }
        }
    }

    Text {
        id: noIPLabel
        objectName: "noIPLabel"
        x: 476
        y: 432
        text: qsTr("No IP Address found. Please enter IP address.") + ls.translatedText
        color: "#344550"
        font.family: robotoRegular.name
        font.pointSize: 14
        visible: dm.ipLists.length === 0
    }

    Rectangle {
        id: doneButton
        objectName: "doneButton"
        x: 609
        y: 565
        width: 150
        height: 40
        radius: 6
        color: "#2EA2EC"

        Label {
            anchors.fill: parent
            text: "Done"
            color: "#FFFFFF"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pointSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: doneButton.color = "#2481bc"
            onExited: doneButton.color = "#2EA2EC"
            onClicked: ipAddresspopup.done()
        }
    }

    CustomScrollbar {
        id: scrollBar
        objectName: "scrollBar"
        x: 872
        y: ipListview.y
        width: 15
        height: 180
        flickable: listView
        insetHt: 180
        vbFrameinsetHt: 180
        handleHeight: listView.contentHeight - listView.height < 0
                      ? 180 : 180 * listView.height / listView.contentHeight
        visible: listView.contentHeight >= listView.height
    }
}
