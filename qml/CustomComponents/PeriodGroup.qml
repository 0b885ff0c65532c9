// The period choice of the export and print dialogs: the last 10, 30 or 60 days, or
// custom dates picked in the date-range popup. Exactly the clicked button ends
// checked; "Custom" shows the two date boxes, the others hide them and keep their
// texts. A click on a date box or its calendar asks the dialog to pick that date.
import QtQuick 2.7

Rectangle {
    property alias tenDaysText: label5.text
    property alias thirtyDaysText: label6.text
    property alias sixtyDaysText: label7.text
    property alias customText: label8.text
    property alias separator: label11.text

    property alias tenDays: tenDaysRadioButton.checked
    property alias thirtyDays: thirtyDaysRadioButton.checked
    property alias sixtyDays: sixtyDaysRadioButton.checked
    property alias custom: customRadioButton.checked
    property alias fromDate: fromdateRectangle.text
    property alias toDate: toDateRectangle.text

    signal pickFromDate()
    signal pickToDate()

    width: 443
    color: "transparent"

    function choose(button) {
        var custom = button === customRadioButton
        customRadioButton.checked = custom
        customDateRectangle.visible = custom
        sixtyDaysRadioButton.checked = button === sixtyDaysRadioButton
        thirtyDaysRadioButton.checked = button === thirtyDaysRadioButton
        tenDaysRadioButton.checked = button === tenDaysRadioButton
    }

    ChoiceRadioButton {
        id: tenDaysRadioButton
        objectName: "tenDaysRadioButton"
        x: 16
        y: 20
        caption: label5
        onClicked: choose(tenDaysRadioButton)
    }

    ChoiceLabel {
        id: label5
        objectName: "tenDaysLabel"
        x: 44
        y: 27
    }

    ChoiceRadioButton {
        id: thirtyDaysRadioButton
        objectName: "thirtyDaysRadioButton"
        x: 16
        y: 45
        caption: label6
        onClicked: choose(thirtyDaysRadioButton)
    }

    ChoiceLabel {
        id: label6
        objectName: "thirtyDaysLabel"
        x: 44
        y: 52
    }

    ChoiceRadioButton {
        id: sixtyDaysRadioButton
        objectName: "sixtyDaysRadioButton"
        x: 16
        y: 70
        caption: label7
        onClicked: choose(sixtyDaysRadioButton)
    }

    ChoiceLabel {
        id: label7
        objectName: "sixtyDaysLabel"
        x: 44
        y: 77
    }

    ChoiceRadioButton {
        id: customRadioButton
        objectName: "customRadioButton"
        x: 16
        y: 94
        caption: label8
        onClicked: choose(customRadioButton)
    }

    ChoiceLabel {
        id: label8
        objectName: "customLabel"
        x: 45
        y: 102
        width: 60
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

        DateBox {
            id: fromdateRectangle
            objectName: "fromdateRectangle"
            x: 15
            labelName: "fromdateLabel"
            onClicked: pickFromDate()
        }

        CalendarButton {
            objectName: "calimage1"
            x: 119
            onClicked: pickFromDate()
        }

        // Centred in the gap between the calendar and the to-date box, so that a
        // word as long as "bis" keeps four pixels from both, and on the boxes' middle
        // line in every language's fonts.
        ChoiceLabel {
            id: label11
            objectName: "dateSeparator"
            x: 136
            y: 17
            width: 35
            height: 40
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        DateBox {
            id: toDateRectangle
            objectName: "toDateRectangle"
            x: 171
            labelName: "todateLabel"
            onClicked: pickToDate()
        }

        CalendarButton {
            objectName: "calimage2"
            x: 274
            onClicked: pickToDate()
        }
    }
}
