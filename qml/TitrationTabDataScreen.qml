// Point table of the data log browser: the curve points of the selected cycle,
// added volume in mL against the reading, each with two decimals. The list
// follows the data service's point list; the browser sets the reading's unit.
import QtQuick 2.7

Rectangle {
    id: tabularDataRect

    property alias tabularDataRect: tabularDataRect
    property alias tabularRectPoints: tabularrectPoints
    property alias text2: text2.text

    width: 306
    height: 170
    color: "#eff0f0"

    Rectangle {
        id: tableheader
        x: 20
        width: 250
        height: 20
        color: "#e8e8e8"

        Text {
            id: text1
            objectName: "text1"
            x: 40
            y: 4
            text: qsTr("Vol") + ls.translatedText + "(" + qsTr("mL") + ls.translatedText + ")"
            font.pixelSize: 12
        }

        Text {
            id: text2
            objectName: "text2"
            x: 175
            y: 4
            text: qsTr("pH") + ls.translatedText
            // After a selection: the unit stored with the log.
            textFormat: Text.PlainText
            font.pixelSize: 12
        }

        Rectangle {
            id: tabularrectPoints
            y: 20
            width: 250
            height: 150
            color: "#eff0f0"

            Flickable {
                id: tabscroll
                objectName: "tabscroll"
                width: 250
                height: 150
                clip: true
                contentHeight: pointlist.contentHeight

                // As tall as all its points; only the rows in view are built, so a curve
                // of a million points shows at once.
                WindowedList {
                    id: pointlist
                    objectName: "pointlist"
                    width: 250
                    flickable: tabscroll
                    rowHeight: 20
                    model: dm.points
                    delegate: pointsDelegate
                }
            }
        }
    }

    CustomScrollbar {
        id: tabdataScroll
        objectName: "tabdataScroll"
        x: 276
        y: 20
        width: 34
        height: 170
        flickable: tabscroll
        visible: true
    }

    Component {
        id: pointsDelegate

        // A point's row; the list sets its point.
        Column {
            property var modelData: entryRecord

            Rectangle {
                width: 250
                height: 20
                color: "#eff0f0"

                PointCell {
                    objectName: "pointx"
                    text: modelData ? modelData.pointx.toFixed(2) : ""
                }

                PointCell {
                    objectName: "pointy"
                    x: 125
                    text: modelData ? modelData.pointy.toFixed(2) : ""
                }
            }
        }
    }

    component PointCell: Text {
        width: 125
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: "#000000"
        font.family: cellFont.name
        font.weight: Font.Normal
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter

        FontLoader {
            id: cellFont
            source: "./assets/Fonts/roboto.regular.ttf"
        }
    }
}
