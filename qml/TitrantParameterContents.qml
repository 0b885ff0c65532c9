// Titrant parameter pane of the data log browser (placeholder until it is built): carries the names the data log browser uses.
import QtQuick 2.7

Item {
    property alias setuprect: setuprect

    width: 306
    height: 207

    Rectangle {
        id: setuprect
        anchors.fill: parent
        color: "#eff0f0"
    }
}
