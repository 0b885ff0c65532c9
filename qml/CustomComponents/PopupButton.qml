// Filled blue push button of the popups; the user gives text, size and handler.
import QtQuick 2.0
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Button {
    width: 206
    height: 50

    style: ButtonStyle {
        background: Rectangle {
            color: "#2ea2ec"
            radius: 10
        }
        label: Text {
            text: control.text
            color: "#ffffff"
            font.pixelSize: 21
            font.weight: Font.Normal
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            renderType: Text.NativeRendering
        }
    }
}
