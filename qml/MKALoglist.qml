// MKA log table (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias mkaModel: mkaList.model
    property alias mkalistRect: mkalistRect
    property alias mkaScrollView: mkaScrollView

    width: 982
    height: 488

    Flickable {
        id: mkaScrollView
        anchors.fill: parent
        clip: true

        Flickable {
            id: mkalistRect
            anchors.fill: parent
            clip: true

            ListView {
                id: mkaList
                anchors.fill: parent
                delegate: Item {}
            }
        }
    }
}
