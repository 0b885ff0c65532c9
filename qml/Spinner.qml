// Busy overlay: a turning wheel over a faint full-window layer that takes every click.
import QtQuick 2.7

Rectangle {
    id: spinner
    width: 1366
    height: 704
    color: "#1F2D36"
    opacity: 0.1

    AnimatedImage {
        id: animation
        x: 613
        y: 282
        width: 120
        height: 120
        source: "./assets/Images/Spin.gif"
        playing: true
    }

    Rectangle {
        width: 0
        height: 0
        property int frames: animation.frameCount
    }

    MouseArea {
        anchors.fill: parent
        onClicked: spinner.forceActiveFocus()
    }
}
