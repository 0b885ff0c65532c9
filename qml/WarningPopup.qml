// The program's message box: display(title, text) shows one message over the
// window; OK or the close icon closes it and every export popup beneath it. A message
// that arrives while another is shown waits its turn and comes up when that one is
// closed, so that no outcome replaces another unread.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import "Background"

WarningPopupBackGround {
    // The messages waiting behind the one shown, oldest first, as [title, text].
    property var waiting: []
    property bool closing: false

    title: "Warning"
    crossimage: false

    function display(header, msg) {
        if (visible) {
            // The same message again adds nothing the user has not read or will read.
            if (title === header && text1.text === msg)
                return
            for (var i = 0; i < waiting.length; ++i) {
                if (waiting[i][0] === header && waiting[i][1] === msg)
                    return
            }
            waiting = waiting.concat([[header, msg]])
            return
        }
        show(header, msg)
    }

    function show(header, msg) {
        title = header
        text1.text = msg
        showPopup(warningPopup)
    }

    function showNext() {
        if (visible || waiting.length === 0)
            return
        var next = waiting[0]
        waiting = waiting.slice(1)
        show(next[0], next[1])
    }

    function closeSequence() {
        closing = true
        hidePopup()
        hideSinglePopup(warningPopup)
        hideSinglePopup(exportinProgressPopUp)
        hideSinglePopup(exportDataLogPopUp)
        hideSinglePopup(exportCompletePopUp)
        closing = false
        showNext()
    }

    // Hidden another way (a popup layer call of another document): the next message still
    // comes, once that call is over.
    onVisibleChanged: {
        if (!visible && !closing && waiting.length > 0)
            Qt.callLater(showNext)
    }

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    Image {
        x: 921
        y: 175
        width: 32
        height: 32
        source: "../assets/Icons_Misc/Icon_CloseWindow.png"
    }

    MouseArea {
        objectName: "closeArea"
        x: 909
        y: 164
        width: 56
        height: 54
        onClicked: closeSequence()
    }

    Rectangle {
        id: rectangle1
        x: 453
        y: 281
        width: 460
        height: 274
        color: colors.transparentColor

        Text {
            id: text1
            objectName: "message"
            x: 35
            y: 80
            width: 390
            height: 40
            color: colors.arsenicColor
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pixelSize: 26
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.NoWrap
            textFormat: Text.PlainText
        }
    }

    Rectangle {
        id: rectLogin
        objectName: "okButton"
        x: 608
        y: 500
        width: 150
        height: 40
        radius: 6
        color: "#2EA2EC"

        Label {
            x: 25
            y: 5
            width: 100
            height: 30
            text: qsTr("OK") + ls.translatedText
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
            onClicked: closeSequence()
        }
    }
}
