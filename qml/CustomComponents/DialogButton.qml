// Rounded push button of the export and print dialogs: white text on `color`, which
// turns `hoverColor` while the pointer is over it.
import QtQuick 2.7
import QtQuick.Controls 2.0

Rectangle {
    id: dialogButton

    property string text
    property color restColor: "#2EA2EC"
    property color hoverColor: "#2481bc"
    // The Cancel button's label breaks into lines and elides from the left.
    property bool wraps: false

    signal clicked()

    width: 150
    height: 40
    color: restColor
    radius: 6

    FontLoader {
        id: robotoMedium
        source: "../assets/Fonts/roboto.medium.ttf"
    }

    Label {
        x: 25
        y: 8
        width: 100
        height: 24
        text: dialogButton.text
        color: "#FFFFFF"
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pointSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: wraps ? Text.ElideLeft : Text.ElideNone
        wrapMode: wraps ? Text.WordWrap : Text.NoWrap
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onEntered: dialogButton.color = hoverColor
        onExited: dialogButton.color = restColor
        onClicked: dialogButton.clicked()
    }
}
