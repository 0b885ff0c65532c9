// The format choice of the export and print dialogs, short or long: exactly one of
// the two buttons is checked.
import QtQuick 2.7

Rectangle {
    property alias formatText: formatLabel.text
    property alias shortText: shortLabel.text
    property alias longText: longLabel.text
    property alias shortForm: shortRadioButton.checked

    width: 435
    height: 36
    color: "transparent"

    ChoiceLabel {
        id: formatLabel
        x: 0
        y: 9
        width: 47
        height: 18
        font.pointSize: 14
    }

    ChoiceRadioButton {
        id: shortRadioButton
        objectName: "shortRadioButton"
        x: 134
        y: 3
        caption: shortLabel
        checked: true
        onClicked: {
            shortRadioButton.checked = true
            longRadioButton.checked = false
        }
    }

    ChoiceRadioButton {
        id: longRadioButton
        objectName: "longRadioButton"
        x: 262
        y: 3
        caption: longLabel
        onClicked: {
            longRadioButton.checked = true
            shortRadioButton.checked = false
        }
    }

    ChoiceLabel {
        id: shortLabel
        objectName: "shortLabel"
        x: 166
        y: 9
        width: 38
        height: 18
        verticalAlignment: Text.AlignTop
    }

    ChoiceLabel {
        id: longLabel
        objectName: "longLabel"
        x: 300
        y: 9
        width: 38
        height: 18
        verticalAlignment: Text.AlignTop
    }
}
