// The small calendar beside a date box; a click on it asks for a date.
import QtQuick 2.7

Image {
    signal clicked()

    y: 28
    width: 17
    height: 17
    source: "../assets/Images/Calendar_EventLogExport.png"

    MouseArea {
        anchors.fill: parent
        onClicked: parent.clicked()
    }
}
