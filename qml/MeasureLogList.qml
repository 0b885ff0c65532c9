// Measurement log table (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias measurelogmodel: measureList.model
    property alias measurementlistrec: measurementlistrec
    property alias measurementScrollView: measurementScrollView

    width: 982
    height: 488

    Flickable {
        id: measurementScrollView
        anchors.fill: parent
        clip: true

        Flickable {
            id: measurementlistrec
            anchors.fill: parent
            clip: true

            ListView {
                id: measureList
                anchors.fill: parent
                delegate: Item {}
            }
        }
    }
}
