// Setup parameter pane of the data log browser: the titrant and titration
// parameters of the selected titration or MKA log on two tabs, each a
// scrollable list of "heading  :   value" rows that the data service builds.
// The browser rebuilds the rows and assigns the lists again; this document
// handles the tab clicks and the tab colours.
import QtQuick 2.7
import QtQuick.Controls 2.2

Rectangle {
    id: setupparameters

    // The tab clicked last: "Titrant Parameters" or "Titration Parameters".
    property string modeParameters: "Titrant Parameters"

    property alias setupparameters: setupparameters
    property alias titrantParametersBtn: titrantParametersBtn
    property alias titrationParametersBtn: titrationParametersBtn
    property alias titrantParam: titrantparam
    property alias titrationParam: titrationParam
    property alias parameter: parameter
    property alias titrantParameter: titrantList
    property alias titrationParameter: titrationList
    property alias titrantScroll: titrantScroll
    property alias titrationScroll: titrationScroll
    property alias image6: image6

    x: 0
    width: 306
    height: 227
    color: "#eff0f0"

    // The titrant page under the marked titrant tab, as a click on that tab shows it.
    function showTitrantPage() {
        modeParameters = "Titrant Parameters"
        image6.x = 54
        titrationParam.visible = false
        titrantparam.visible = true
        titrantScroll.visible = !(parameter.contentHeight - parameter.height < 0)
        titrationScroll.visible = false
        titrationParametersBtn.color = "#aeb3b4"
        titrantParametersBtn.color = "#8f8f8f"
    }

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    Rectangle {
        id: titrantParametersBtn
        objectName: "titrantParametersBtn"
        width: 152
        height: 32
        radius: 6
        color: "#8f8f8f"

        TabText {
            objectName: "titrantTabText"
            text: qsTr("Titrant Parameters") + ls.translatedText
            font.family: robotoRegular.name
        }

        MouseArea {
            objectName: "titrantTabArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: setupparameters.showTitrantPage()
            onEntered: titrantParametersBtn.color = "#8f8f8f"
            onExited: titrantParametersBtn.color = setupparameters.modeParameters === "Titrant Parameters"
                                                   ? "#8f8f8f" : "#aeb3b4"
        }
    }

    Rectangle {
        id: titrationParametersBtn
        objectName: "titrationParametersBtn"
        x: 154
        width: 152
        height: 35
        radius: 6
        color: "#aeb3b4"

        TabText {
            objectName: "titrationTabText"
            text: qsTr("Titration Parameters") + ls.translatedText
            font.family: robotoRegular.name
        }

        MouseArea {
            objectName: "titrationTabArea"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: {
                setupparameters.modeParameters = "Titration Parameters"
                titrationParam.visible = true
                image6.x = 214
                // Shown whatever the length of the list.
                titrationScroll.visible = true
                titrationParametersBtn.color = "#8f8f8f"
                titrantParametersBtn.color = "#aeb3b4"
            }
            onEntered: titrationParametersBtn.color = "#8f8f8f"
            onExited: titrationParametersBtn.color = setupparameters.modeParameters === "Titration Parameters"
                                                     ? "#8f8f8f" : "#aeb3b4"
        }
    }

    // Covers the lower part of both tabs, so that both show 29 pixels high.
    Rectangle {
        id: imageRectangle
        y: 29
        width: 306
        height: 18
        color: "#eff0f0"
    }

    Image {
        id: image6
        objectName: "image6"
        x: 54
        y: 29
        width: 36
        height: 12
        source: "assets/Images/slImage (2).png"
        visible: titrantparam.visible || titrationParam.visible
    }

    Rectangle {
        id: titrantparam
        objectName: "titrantParam"
        x: 8
        y: 50
        width: 272
        height: 148
        color: "#eff0f0"
        onVisibleChanged: titrantParametersBtn.color = visible ? "#8f8f8f" : "#aeb3b4"

        Flickable {
            id: parameter
            objectName: "parameter"
            width: 272
            height: 148
            clip: true
            contentHeight: titrantList.contentHeight

            ListView {
                id: titrantList
                objectName: "titrantParameter"
                anchors.fill: parent
                clip: true
                interactive: false
                model: dm.titrantList
                delegate: paneRow
            }
        }
    }

    Rectangle {
        id: titrationParam
        objectName: "titrationParam"
        x: 8
        y: 50
        width: 272
        height: 148
        color: "#eff0f0"
        visible: false
        onVisibleChanged: titrationParametersBtn.color = visible ? "#8f8f8f" : "#aeb3b4"

        Flickable {
            id: parametertitration
            objectName: "parametertitration"
            width: 272
            height: 148
            clip: true
            contentHeight: titrationList.contentHeight

            ListView {
                id: titrationList
                objectName: "titrationParameter"
                anchors.fill: parent
                clip: true
                interactive: false
                model: dm.titrationList
                delegate: paneRow
            }
        }
    }

    CustomScrollbar {
        id: titrantScroll
        objectName: "titrantScroll"
        x: 280
        y: 50
        width: 34
        height: 170
        flickable: parameter
    }

    CustomScrollbar {
        id: titrationScroll
        objectName: "titrationScroll"
        x: 280
        y: 50
        width: 34
        height: 170
        flickable: parametertitration
        visible: false
    }

    // One parameter row; heading and value come from the history file. The rows take
    // the pane from eight pixels inside its left edge up to the scroll bar, so that a
    // long English heading and the widest value (a date and time, a concentration with
    // its unit) keep apart on one line. A value wider than its column (a long name)
    // goes on to further lines within the column and the row grows; the value starts
    // after a heading longer than its 90 pixels.
    Component {
        id: paneRow

        Column {
            Rectangle {
                width: 272
                height: Math.max(20, titrantNameValue.height + 4)
                color: "#eff0f0"

                Label {
                    id: titrantname
                    objectName: "titrantname"
                    width: 90
                    height: 16
                    text: modelData.heading + "  :   "
                    textFormat: Text.PlainText
                    color: "#1f2d36"
                    font.family: robotoRegular.name
                    font.weight: Font.Normal
                    font.pixelSize: 13
                    horizontalAlignment: Text.AlignLeft
                }

                Label {
                    id: titrantNameValue
                    objectName: "titrantNameValue"
                    x: Math.max(103, Math.ceil(titrantname.contentWidth) + 4)
                    width: 272 - x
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

    component TabText: Text {
        x: 22
        y: 6
        height: 17
        color: "#ffffff"
        font.weight: Font.Normal
        font.pixelSize: 13
        renderType: Text.NativeRendering
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
