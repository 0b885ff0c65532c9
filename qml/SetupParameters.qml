// Setup parameter pane of the data log browser (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias titrantParameter: titrantParameter
    property alias titrationParameter: titrationParameter

    width: 306
    height: 207

    ListView {
        id: titrantParameter
        anchors.fill: parent
        delegate: Item {}
    }

    ListView {
        id: titrationParameter
        anchors.fill: parent
        delegate: Item {}
    }
}
