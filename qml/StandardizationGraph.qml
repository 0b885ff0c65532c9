// Cycle graph: the curve image of the selected cycle as the titrator stored it,
// stretched over its frame. Other documents set the image and show or hide the
// graph; hiding it, by any route, unmarks the browser's Graph button.
import QtQuick 2.7

Rectangle {
    id: graphStandardization

    property alias graphFrame: graphFrame
    property alias imageFromCycle: imageFromCycle

    x: 1070
    y: 220
    width: 230
    height: 180
    color: "transparent"

    onVisibleChanged: {
        if (!visible)
            dataLog.graphButton.color = "#aeb3b4"
    }

    Rectangle {
        id: graphFrame
        width: 248
        height: 220
        color: "transparent"

        Image {
            id: imageFromCycle
            objectName: "imageFromCycle"
            x: -20
            y: -20
            width: parent.width
            height: parent.height
            cache: false
            // The image comes from a history file: never decoded larger than shown.
            sourceSize.width: 248
            sourceSize.height: 220
        }
    }
}
