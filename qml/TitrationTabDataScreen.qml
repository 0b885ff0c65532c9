// Curve point table of the data log browser (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias tabularDataRect: tabularDataRect

    Rectangle {
        id: tabularDataRect
        anchors.fill: parent
        color: "#eff0f0"
    }
}
