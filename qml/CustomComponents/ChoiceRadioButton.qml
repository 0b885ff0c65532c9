// Round choice button of the export and print dialogs: a white ring, dark blue while
// it has the focus, with a blue dot while checked. The using document sets the
// partner buttons in its click handler.
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

RadioButton {
    width: 30
    height: 30

    style: RadioButtonStyle {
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
