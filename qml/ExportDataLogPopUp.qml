// Export Data Log dialog: which logs of the browser's kind to export (all, a range of
// the numbers shown beside the logs, or a period), as PDF or CSV, short or long.
// Export checks the choice, shows the progress popup and starts the work 2000 ms
// later, so that the popup is painted before the blocking export runs. The dialog
// keeps its choices from one use to the next.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "Background"
import "Buttons"
import "ExportRequest.js" as ExportRequest

PopupBackground {
    id: exportDataLogPopUp

    // Where the next date from the date-range popup goes: 0 the from-date, else the to-date.
    property int command: 0
    // The moment of the last Export click: the export date of the method reports.
    property var dateTime: new Date()
    // Written false by the browser at every opening. The period group follows the
    // drop-down alone, so that a reopened dialog never uses a period it does not show.
    property bool dateRangeRectangle: true

    readonly property bool methodKind: dataLog.exportIndex === 4

    function changeDates(str) {
        if (command == 0)
            fromdateLabel.text = str
        else
            todateLabel.text = str
    }

    // The dialog's choices as the request builder reads them.
    function controls() {
        return {
            csv: csvRadioButton.checked,
            short: shortRadioButton.checked,
            range: exportDropdown.currentIndex,
            fromNumber: toNoTextInput.text,
            toNumber: noTextInput.text,
            custom: customRadioButton.checked,
            tenDays: tenDaysRadioButton.checked,
            thirtyDays: thirtyDaysRadioButton.checked,
            fromDate: fromdateLabel.text,
            toDate: todateLabel.text
        }
    }

    function shownLogs(kind) {
        switch (kind) {
        case 0: return dm.titrationLogList
        case 1: return dm.standLogList
        case 2: return dm.calibrationLogList
        case 3: return dm.measurementLogList
        case 4: return dm.methodLogList
        case 5: return dm.mkaLogList
        }
        return []
    }

    function refusalMessage(reason) {
        if (reason === ExportRequest.noLogs)
            return qsTr("There are no logs to export") + ls.translatedText
        if (reason === ExportRequest.noToDate)
            return qsTr("Choose the last day of the range") + ls.translatedText
        return qsTr("Enter the numbers of two logs shown,\nthe lower number first") + ls.translatedText
    }

    function refuse(reason) {
        warningPopup.display(qsTr("Warning") + ls.translatedText, refusalMessage(reason))
    }

    function startExport() {
        var reason = ExportRequest.refusal(controls(), shownLogs(dataLog.exportIndex))
        if (reason !== "") {
            refuse(reason)
            return
        }
        reportController.isPrint = false
        // An export never goes to the receipt printer; the PDF writers do not read the flag.
        reportController.isCSV = true
        reportController.fileType = shortRadioButton.checked ? "Short" : "Long"
        dateTime = new Date()
        exportinProgressPopUp.showProgress(0.4, 1)
        exportinProgressPopUp.visible = true
        timer1.start()
    }

    // Runs 2000 ms after Export: hands the request to the report controller, or the
    // choice to the method export. The number boxes keep what the user typed.
    function reportPrint() {
        var kind = dataLog.exportIndex
        if (kind === 4) {
            if (typeof exportMethods === "function")
                exportMethods.apply(null, ExportRequest.methodArguments(controls()))
            else
                exportinProgressPopUp.endWithoutRun()
            return
        }
        var built = ExportRequest.build(kind, controls(), shownLogs(kind))
        if (built.refusal) {
            // The list changed since the click (a load went on): nothing is exported.
            exportinProgressPopUp.endWithoutRun()
            refuse(built.refusal)
            return
        }
        if (built.isMka !== undefined)
            reportController.isMka = built.isMka
        reportController.exportInput(built.request)
    }

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    Component {
        id: radioStyle
        RadioButtonStyle {
            indicator: Rectangle {
                implicitWidth: 20
                implicitHeight: 20
                radius: 9
                color: "white"
                border.width: 3
                border.color: control.activeFocus ? "darkblue" : "lightgray"
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 3
                    radius: 9
                    color: "#2EA2EC"
                    visible: control.checked
                }
            }
        }
    }

    Label {
        id: label
        x: 404
        y: 225
        width: 80
        height: 22
        text: qsTr("File Type") + ls.translatedText
        color: "#344550"
        font.family: robotoRegular.name
        font.weight: Font.Normal
        font.pointSize: 14
    }

    RadioButton {
        id: pdfRadioButton
        objectName: "pdfRadioButton"
        x: 537
        y: 225
        width: 30
        height: 30
        checked: false
        visible: !methodKind
        style: radioStyle
        onClicked: {
            pdfRadioButton.checked = true
            csvRadioButton.checked = false
        }
    }

    Label {
        id: label1
        objectName: "label1"
        x: 572
        y: 232
        text: (methodKind ? qsTr("CSV") : qsTr("PDF")) + ls.translatedText
        color: "#344550"
        font.family: robotoRegular.name
        font.weight: Font.Normal
        font.pointSize: 13
    }

    RadioButton {
        id: csvRadioButton
        objectName: "csvRadioButton"
        x: methodKind ? 537 : 668
        y: 225
        width: 30
        height: 30
        checked: true
        style: radioStyle
        onClicked: {
            pdfRadioButton.checked = false
            csvRadioButton.checked = true
        }
    }

    Label {
        id: label2
        objectName: "label2"
        x: methodKind ? 232 : 704
        y: 232
        // For method logs `label1` names the one button; this one would stand outside the panel.
        visible: !methodKind
        text: qsTr("CSV") + ls.translatedText
        color: "#344550"
        font.family: robotoRegular.name
        font.weight: Font.Normal
        font.pointSize: 13
    }

    Label {
        id: label3
        x: 404
        y: 301
        text: qsTr("Export") + ls.translatedText
        color: "#344550"
        font.family: robotoRegular.name
        font.weight: Font.Normal
        font.pointSize: 14
    }

    ExportDropdowncomboButton {
        id: exportDropdown
        objectName: "exportDropdown"
        x: 538
        y: 292
        width: 210
        height: 40
        // The source texts: the combo box translates what it shows, so a change of
        // language keeps the entry chosen.
        model: ["All Data", "Number Range", "Date Range"]
    }

    Rectangle {
        id: numberRangeRectangle
        objectName: "numberRangeRectangle"
        x: 538
        y: 336
        width: 305
        height: 60
        color: "transparent"
        visible: exportDropdown.currentIndex === 1

        Label {
            id: label4
            x: 98
            y: 21
            text: qsTr("to") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 13
        }

        Rectangle {
            id: rectangle1
            x: 0
            y: 12
            width: 80
            height: 40
            color: "#ffffff"
            radius: 10
            border.width: 1
            border.color: "lightgrey"

            TextInput {
                id: toNoTextInput
                objectName: "toNoTextInput"
                x: 16
                y: 2
                width: 80
                height: 36
                color: "black"
                font.pixelSize: 20
                verticalAlignment: Text.AlignVCenter
            }
        }

        Rectangle {
            id: rectangle2
            x: 128
            y: 12
            width: 80
            height: 40
            color: "#ffffff"
            radius: 10
            border.width: 1
            border.color: "lightgrey"

            TextInput {
                id: noTextInput
                objectName: "noTextInput"
                x: 16
                y: 2
                width: 80
                height: 36
                color: "black"
                font.pixelSize: 20
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Rectangle {
        id: dateRangeGroup
        objectName: "dateRangeRectangle"
        x: 522
        y: 335
        width: 443
        height: 135
        color: "transparent"
        visible: exportDropdown.currentIndex === 2

        RadioButton {
            id: tenDaysRadioButton
            objectName: "tenDaysRadioButton"
            x: 16
            y: 20
            width: 30
            height: 30
            style: radioStyle
            onClicked: {
                customRadioButton.checked = false
                customDateRectangle.visible = false
                sixtyDaysRadioButton.checked = false
                thirtyDaysRadioButton.checked = false
                tenDaysRadioButton.checked = true
            }
        }

        Label {
            id: label5
            x: 44
            y: 27
            text: qsTr("10 Days") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 13
        }

        RadioButton {
            id: thirtyDaysRadioButton
            objectName: "thirtyDaysRadioButton"
            x: 16
            y: 45
            width: 30
            height: 30
            style: radioStyle
            onClicked: {
                customRadioButton.checked = false
                customDateRectangle.visible = false
                sixtyDaysRadioButton.checked = false
                thirtyDaysRadioButton.checked = true
                tenDaysRadioButton.checked = false
            }
        }

        Label {
            id: label6
            x: 44
            y: 52
            text: qsTr("30 Days") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 13
        }

        RadioButton {
            id: sixtyDaysRadioButton
            objectName: "sixtyDaysRadioButton"
            x: 16
            y: 70
            width: 30
            height: 30
            style: radioStyle
            onClicked: {
                customRadioButton.checked = false
                customDateRectangle.visible = false
                sixtyDaysRadioButton.checked = true
                thirtyDaysRadioButton.checked = false
                tenDaysRadioButton.checked = false
            }
        }

        Label {
            id: label7
            x: 44
            y: 77
            text: qsTr("60 Days") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 13
        }

        RadioButton {
            id: customRadioButton
            objectName: "customRadioButton"
            x: 16
            y: 94
            width: 30
            height: 30
            style: radioStyle
            onClicked: {
                customRadioButton.checked = true
                customDateRectangle.visible = true
                sixtyDaysRadioButton.checked = false
                thirtyDaysRadioButton.checked = false
                tenDaysRadioButton.checked = false
            }
        }

        Label {
            id: label8
            x: 45
            y: 102
            width: 60
            text: qsTr("Custom") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 13
        }

        Rectangle {
            id: customDateRectangle
            objectName: "customDateRectangle"
            x: 118
            y: 74
            width: 309
            height: 71
            color: "transparent"
            visible: false

            Rectangle {
                id: fromdateRectangle
                objectName: "fromdateRectangle"
                x: 15
                y: 17
                width: 100
                height: 40
                color: "white"
                radius: 10
                border.width: 1
                border.color: "lightgrey"

                Label {
                    id: fromdateLabel
                    objectName: "fromdateLabel"
                    x: 8
                    y: 3
                    width: 180
                    height: 36
                    color: "#2EA2EC"
                    font.pixelSize: 17
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: pickFromDate()
                }
            }

            Image {
                id: calimage1
                objectName: "calimage1"
                x: 119
                y: 28
                width: 17
                height: 17
                source: "./assets/Images/Calendar_EventLogExport.png"

                MouseArea {
                    anchors.fill: parent
                    onClicked: pickFromDate()
                }
            }

            Label {
                id: label11
                x: 140
                y: 28
                text: qsTr("to") + ls.translatedText
                color: "#344550"
                font.family: robotoRegular.name
                font.weight: Font.Normal
                font.pointSize: 13
            }

            Rectangle {
                id: toDateRectangle
                objectName: "toDateRectangle"
                x: 163
                y: 17
                width: 100
                height: 40
                color: "white"
                radius: 10
                border.width: 1
                border.color: "lightgrey"

                Label {
                    id: todateLabel
                    objectName: "todateLabel"
                    x: 8
                    y: 3
                    width: 180
                    height: 36
                    color: "#2EA2EC"
                    font.pixelSize: 17
                    verticalAlignment: Text.AlignVCenter
                    textFormat: Text.PlainText
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: pickToDate()
                }
            }

            Image {
                id: calimage2
                objectName: "calimage2"
                x: 266
                y: 28
                width: 17
                height: 17
                source: "./assets/Images/Calendar_EventLogExport.png"

                MouseArea {
                    anchors.fill: parent
                    onClicked: pickToDate()
                }
            }
        }
    }

    function pickFromDate() {
        command = 0
        exportDateRange.buttonName(1)
        showPopup(exportDateRange)
    }

    function pickToDate() {
        command = 1
        exportDateRange.buttonName(2)
        showPopup(exportDateRange)
    }

    Rectangle {
        id: formatrectangle
        objectName: "formatrectangle"
        x: 404
        y: exportDropdown.currentIndex === 2 ? 476 : exportDropdown.currentIndex === 1 ? 420 : 364
        width: 435
        height: 36
        color: "transparent"

        Label {
            id: formatLabel
            x: 0
            y: 9
            width: 47
            height: 18
            text: qsTr("Format") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 14
        }

        RadioButton {
            id: shortRadioButton
            objectName: "shortRadioButton"
            x: 134
            y: 3
            width: 30
            height: 30
            checked: true
            style: radioStyle
            onClicked: {
                shortRadioButton.checked = true
                longRadioButton.checked = false
            }
        }

        RadioButton {
            id: longRadioButton
            objectName: "longRadioButton"
            x: 262
            y: 3
            width: 30
            height: 30
            style: radioStyle
            onClicked: {
                longRadioButton.checked = true
                shortRadioButton.checked = false
            }
        }

        Label {
            id: shortLabel
            x: 166
            y: 9
            width: 38
            height: 18
            text: qsTr("Short") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 13
            verticalAlignment: Text.AlignTop
        }

        Label {
            id: longLabel
            x: 300
            y: 9
            width: 38
            height: 18
            text: qsTr("Long") + ls.translatedText
            color: "#344550"
            font.family: robotoRegular.name
            font.weight: Font.Normal
            font.pointSize: 13
            verticalAlignment: Text.AlignTop
        }
    }

    Rectangle {
        id: button
        objectName: "cancelButton"
        x: 532
        y: 528
        width: 150
        height: 40
        color: "#aeb3b4"
        radius: 6

        Label {
            id: label9
            x: 25
            y: 8
            width: 100
            height: 24
            text: qsTr("Cancel") + ls.translatedText
            color: "#FFFFFF"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pointSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideLeft
            wrapMode: Text.WordWrap
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: button.color = "#8f8f8f"
            onExited: button.color = "#aeb3b4"
            onClicked: hideSinglePopup(exportDataLogPopUp)
        }
    }

    Rectangle {
        id: button1
        objectName: "exportButton"
        x: 689
        y: 528
        width: 150
        height: 40
        color: "#2EA2EC"
        radius: 6

        Label {
            id: label10
            x: 25
            y: 8
            width: 100
            height: 24
            text: qsTr("Export") + ls.translatedText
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
            onEntered: button1.color = "#2481bc"
            onExited: button1.color = "#2EA2EC"
            onClicked: startExport()
        }
    }

    Timer {
        id: timer1
        objectName: "exportTimer"
        interval: 2000
        repeat: false
        running: false
        onTriggered: reportPrint()
    }
}
