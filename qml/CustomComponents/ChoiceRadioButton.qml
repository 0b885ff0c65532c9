// Round choice button of the export and print dialogs: a white ring, dark blue while
// it has the focus, with a blue dot while checked. The using document sets the
// partner buttons in its click handler.
//
// The ring lies level with the line of the text beside the button (`caption`, a
// sibling item): its middle is the middle of that line, so it follows a language whose
// fonts make the line taller. Without a caption the ring is centred in the button.
import QtQuick 2.7
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

RadioButton {
    id: choice

    property Item caption: null
    // The middle of the ring, down from the button's top.
    readonly property real ringMiddle: caption ? caption.y - y + caption.contentHeight / 2 : height / 2

    width: 30
    height: 30

    style: RadioButtonStyle {
        indicator: Item {
            implicitWidth: 20
            implicitHeight: control.height

            Rectangle {
                objectName: "radioRing"
                y: control.ringMiddle - height / 2
                width: 20
                height: 20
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
}
