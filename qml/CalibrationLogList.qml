// Calibration log table (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias callogModel: calList.model
    property alias calibrateRect: calibrateRect

    width: 1300
    height: 509

    Flickable {
        id: calibrateRect
        anchors.fill: parent
        clip: true

        ListView {
            id: calList
            anchors.fill: parent
            delegate: Item {}
        }
    }
}
