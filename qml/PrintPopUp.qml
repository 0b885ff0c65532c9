// Print progress: a bar and a countdown on a fixed schedule of about ten seconds;
// startTimer() runs it, the 101st tick or the close icon closes the popup.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "Background"

PopupBackground {
    // Ticks since the last countdown step, and the countdown number.
    property int count: 0
    property int dynamicTimer: 25

    title: "Print"
    crossimage: false

    function startTimer() {
        progressBar.value = 0
        simpletimer.start()
    }

    function countdownText() {
        return "00.00." + dynamicTimer + " remaining"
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
            minimumValue: 0
            maximumValue: 100
            value: 0.5
            indeterminate: false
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

        Text {
            id: text1
            x: 35
            y: 20
            width: 390
            height: 90
            text: qsTr("Log File is under Printing process.") + ls.translatedText
            color: colors.arsenicColor
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text3
            x: 80
            y: 50
            width: 390
            height: 90
            text: qsTr("Please wait for 2 mins.") + ls.translatedText
            color: colors.arsenicColor
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: text2
            objectName: "countdown"
            x: 35
            y: 168
            width: 390
            height: 30
            text: "00.00." + dynamicTimer + " remaining"
            color: colors.arsenicColor
            font.pixelSize: 21
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    Timer {
        id: dbTimer
        interval: 500
        repeat: false
        running: false
    }

    Timer {
        id: simpletimer
        objectName: "simpletimer"
        interval: 100
        repeat: true
        running: false
        onTriggered: {
            if (progressBar.value == 100) {
                simpletimer.stop()
                dynamicTimer = 25
                hideSinglePopup(printPopUp)
            }
            if (progressBar.value < progressBar.maximumValue)
                progressBar.value = progressBar.value + 1
            else
                progressBar.value = progressBar.minimumValue
            count = count + 1
            if (count == 4) {
                dynamicTimer = dynamicTimer - 1
                count = 0
                text2.text = countdownText()
            }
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
            hideSinglePopup(printPopUp)
            dynamicTimer = 25
            text2.text = countdownText()
        }
    }
}
