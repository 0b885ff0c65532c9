// Standardisation log table (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias standlogModel: standList.model
    property alias standlistrect: standlistrect
    property alias standardScrollView: standardScrollView

    width: 982
    height: 488

    Flickable {
        id: standardScrollView
        anchors.fill: parent
        clip: true

        Flickable {
            id: standlistrect
            anchors.fill: parent
            clip: true

            ListView {
                id: standList
                anchors.fill: parent
                delegate: Item {}
            }
        }
    }
}
