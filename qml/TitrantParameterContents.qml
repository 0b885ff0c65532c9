// Titrant parameter pane of the data log browser: the titrant parameters of the
// selected standardisation log as one scrollable list of "heading  :   value"
// rows that the data service builds; the browser assigns the list again after
// each rebuild and shows or hides the list area.
import QtQuick 2.7

Item {
    id: titrantsetupparameters

    property alias titrantsetupparameters: titrantsetupparameters
    property alias listviewTitrantParameters: listviewTitrantParameters
    property alias setuprect: rec2

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    Rectangle {
        id: rec1
        width: 306
        height: 230
        color: "#eff0f0"

        Image {
            id: image5
            x: 52
            width: 36
            height: 12
            source: "assets/Images/slImage (2).png"
        }

        // The rows take the pane from four pixels inside its left edge up to the
        // scroll bar, so that a long English heading and the widest value (a date and
        // time, a concentration with its unit) keep apart on one line.
        Rectangle {
            id: rec2
            objectName: "setuprect"
            x: 4
            y: 34
            width: 268
            height: 148
            color: "#eff0f0"

            Flickable {
                id: flicktitrant
                objectName: "flicktitrant"
                width: 268
                height: 148
                clip: true
                contentHeight: listviewTitrantParameters.contentHeight

                ListView {
                    id: listviewTitrantParameters
                    objectName: "listviewTitrantParameters"
                    anchors.fill: parent
                    clip: true
                    interactive: false
                    model: dm.titrantList
                    delegate: categoryDelegate
                }
            }

            CustomScrollbar {
                objectName: "titrantParameterScroll"
                x: 271
                width: 34
                height: 170
                flickable: flicktitrant
            }
        }
    }

    // One parameter row; heading and value come from the history file. A value wider
    // than its column (a long name) goes on to further lines within the column and the
    // row grows; the value starts after a heading longer than its 90 pixels.
    Component {
        id: categoryDelegate

        Column {
            width: 268

            Rectangle {
                id: categoryItem
                width: 268
                height: Math.max(20, valueText.height + 4)
                color: "#eff0f0"

                Text {
                    id: headingText
                    objectName: "titrantHeading"
                    y: 2
                    width: 90
                    height: 16
                    text: modelData.heading + "  :   "
                    textFormat: Text.PlainText
                    color: "#1f2d36"
                    font.family: robotoRegular.name
                    font.weight: Font.Normal
                    font.pixelSize: 13
                }

                Text {
                    id: valueText
                    objectName: "titrantNameValue"
                    x: Math.max(94, Math.ceil(headingText.contentWidth) + 4)
                    y: 2
                    width: 268 - x
                    height: lineCount > 1 ? implicitHeight : 16
                    text: modelData.dataValue
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: "#1f2d36"
                    font.family: robotoMedium.name
                    font.weight: Font.Medium
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
    }
}
