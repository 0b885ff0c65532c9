// MKA addition table of the data log browser: the additions of the MKA cycle
// last loaded by the data service, one row each, under a grey header.
import QtQuick 2.7

Rectangle {
    id: tabularDataRect

    property alias tabularDataRect: tabularDataRect
    property alias tabularRectPoints: tabularrectPoints

    x: 0
    y: 0
    width: 306
    height: 170
    color: "#eff0f0"

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    Rectangle {
        id: tableheader
        x: 20
        y: 0
        width: 266
        height: 20
        color: "#e8e8e8"

        AdditionHeader {
            id: text1
            objectName: "additionHeader1"
            x: 6
            text: qsTr("#") + ls.translatedText
        }
        AdditionHeader {
            id: text2
            objectName: "additionHeader2"
            x: 34
            width: 40
            text: qsTr("Vol.") + ls.translatedText + "(" + qsTr("mL") + ls.translatedText + ")"
        }
        AdditionHeader {
            id: text3
            objectName: "additionHeader3"
            x: 90
            width: 45
            text: qsTr("Conc.") + ls.translatedText
        }
        AdditionHeader {
            id: text4
            objectName: "additionHeader4"
            x: 150
            width: 40
            text: qsTr("E(mV)") + ls.translatedText
        }
        AdditionHeader {
            id: text5
            objectName: "additionHeader5"
            x: 200
            width: 68
            text: qsTr("Precision") + ls.translatedText
        }

        Rectangle {
            id: tabularrectPoints
            x: 0
            y: 20
            width: 266
            height: 150
            color: "#eff0f0"

            ListView {
                id: pointlist
                objectName: "pointlist"
                x: 0
                // As wide as the header: the precision column reaches its right edge.
                width: 266
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                clip: true
                model: dm.mkaAdditionLists
                delegate: pointsDelegate
            }

            Component {
                id: pointsDelegate

                Column {
                    objectName: "additionRow"

                    Rectangle {
                        width: 266
                        height: 20
                        color: "#eff0f0"

                        AdditionCell {
                            objectName: "additionCell1"
                            x: 6
                            text: additionNo
                        }
                        AdditionCell {
                            objectName: "additionCell2"
                            x: 29
                            width: 50
                            text: volume.toFixed(3)
                        }
                        AdditionCell {
                            objectName: "additionCell3"
                            x: 83
                            width: 59
                            text: calConc.toFixed(3)
                        }
                        AdditionCell {
                            objectName: "additionCell4"
                            x: 145
                            width: 50
                            text: mVvalue.toFixed(1)
                        }
                        AdditionCell {
                            objectName: "additionCell5"
                            x: 200
                            width: 68
                            // 999 stands for an addition without a precision value.
                            text: precision == 999 ? "-" : precision.toFixed(1) + "%"
                        }
                    }
                }
            }
        }
    }

    // A header text: on the middle of the header's band in every language's fonts.
    component AdditionHeader: Text {
        y: 0
        height: 20
        font.pixelSize: 12
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    component AdditionCell: Text {
        anchors.verticalCenter: parent.verticalCenter
        color: "#000000"
        font.family: robotoRegular.name
        font.pixelSize: 13
        font.weight: Font.Normal
        horizontalAlignment: Text.AlignHCenter
    }
}
