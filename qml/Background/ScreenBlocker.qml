// Bottom layer of a screen: takes every press, wheel turn and hover over the whole
// window that no control of the screen takes, so that nothing reaches the screens
// that lie beneath it in the main window.
import QtQuick 2.7
import QtQuick.Window 2.2

MouseArea {
    objectName: "screenBlocker"
    x: 0
    y: 0
    width: Window.width
    height: Window.height
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    onWheel: wheel.accepted = true
}
