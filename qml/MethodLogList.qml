// Method log table (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias methodmodel: methodList.model

    width: 1000
    height: 359

    ListView {
        id: methodList
        anchors.fill: parent
        delegate: Item {}
    }
}
