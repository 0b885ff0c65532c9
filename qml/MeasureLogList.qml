// Measurement log table of the data log browser: one row per direct
// measurement log, fifteen fixed columns under a header that scrolls sideways
// with them. The table only shows its rows; the browser assigns its model and
// its scroll bars drive the two flickables.
import QtQuick 2.7
import QtQuick.Controls 2.2
import "LogUnits.js" as Units

Item {
    id: measurementlistview

    property alias measurelogmodel: listview789.model
    // The list view itself, for the browser.
    property alias logView: listview789
    property alias measurementScrollView: measurementScrollView
    property alias measurementlistrec: measurementlistrec

    width: 1300
    height: 488
    visible: false

    Flickable {
        id: measurementScrollView
        objectName: "measurementScrollView"
        width: 1300
        height: 488
        contentWidth: 1800
        clip: true

        Item {
            id: measureScrollView
            width: 1300
            height: 488

            Flickable {
                id: measurementlistrec
                objectName: "measurementlistrec"
                y: 68
                width: 1800
                height: 420
                contentWidth: 1800
                contentHeight: listview789.contentHeight
                clip: true

                // As tall as all its rows; only the rows the Flickable shows are built.
                WindowedList {
                    id: listview789
                    objectName: "listview789"
                    width: 1800
                    flickable: measurementlistrec
                    model: dm.measurementLogList
                    delegate: categoryDelegate
                }

                Component {
                    id: categoryDelegate

                    // A log row; the list sets its record.
                    Column {
                        property var modelData: entryRecord
                        property var reading: modelData.measurementModel
                        width: 1800

                        Rectangle {
                            id: categoryItem
                            objectName: "measureRow"
                            width: 1800
                            height: 40
                            color: "#e2e4e4"
                            border.width: 1
                            border.color: "white"

                            Cell { objectName: "measureCell1"; x: 18; width: 41; text: modelData.count }
                            Cell { objectName: "measureCell2"; x: 80; width: 100; text: reading.readMode }
                            Cell { objectName: "measureCell3"; x: 190; width: 100; text: Number(reading.scaledValue).toFixed(1) }
                            Cell { objectName: "measureCell4"; x: 324; width: 150; text: Number(reading.mV).toFixed(1) }
                            Cell {
                                objectName: "measureCell5"
                                x: 476
                                width: 92
                                text: Units.temperature(reading.temp, modelData.tempFormatIndex)
                            }
                            Cell { objectName: "measureCell6"; x: 576; width: 92; text: reading.isATC ? "ATC" : "MAN" }
                            Cell { objectName: "measureCell7"; holdsName: true; x: 684; width: 140; text: reading.sensorName }
                            Cell { objectName: "measureCell8"; holdsName: true; x: 834; width: 100; text: reading.sampleId }
                            Cell { objectName: "measureCell9"; x: 950; width: 100; text: reading.stirSpeed }
                            Cell { objectName: "measureCell10"; x: 1050; width: 100; text: Number(reading.resolution).toFixed(3) }
                            Cell { objectName: "measureCell11"; x: 1170; width: 92; text: reading.bufferGroup }
                            Cell { objectName: "measureCell12"; x: 1260; width: 140; text: reading.iseType }
                            Cell { objectName: "measureCell13"; x: 1390; width: 92; text: reading.significantDigits }
                            Cell { objectName: "measureCell14"; x: 1500; width: 92; text: reading.directMeasurementUnit }
                            Cell { objectName: "measureCell15"; x: 1608; width: 136; text: dateFormat(reading.mcreatedAt) }
                        }
                    }
                }
            }

            Rectangle {
                id: measurementHeader
                objectName: "measurementHeader"
                width: 1800
                height: 68
                color: "#e8e8e8"

                HeaderLabel { id: serialno; x: 32; width: 13; height: 13; text: "#" }
                HeaderLabel { id: readMode; x: 80; width: 100; text: qsTr("Read Mode") + ls.translatedText }
                HeaderLabel { id: scaledValueUnit; x: 190; width: 100; text: qsTr("Scaled Value") + ls.translatedText }
                HeaderLabel {
                    id: millivoltsunitmV
                    x: 324
                    width: 150
                    wrapMode: Text.WordWrap
                    text: qsTr("Millivolts") + ls.translatedText + "(" + qsTr("mV") + ls.translatedText + ")"
                }
                HeaderLabel { id: temperature; x: 476; width: 92; text: qsTr("Temp.") + ls.translatedText }
                HeaderLabel {
                    id: temperatureInput
                    x: 576
                    y: 16
                    width: 92
                    wrapMode: Text.WordWrap
                    text: qsTr("Temp. Input") + ls.translatedText + "(" + qsTr("MAN") + ls.translatedText + "/"
                          + qsTr("ATC") + ls.translatedText + ")"
                }
                HeaderLabel { id: sensorName; x: 684; width: 140; text: qsTr("Sensor Name") + ls.translatedText }
                HeaderLabel { id: sampleID; x: 834; width: 100; text: qsTr("Sample ID") + ls.translatedText }
                HeaderLabel { id: stirSpeed; x: 950; width: 100; height: 34; text: qsTr("Stir Speed") + ls.translatedText }
                HeaderLabel {
                    id: resolution
                    x: 1050
                    width: 100
                    height: 34
                    wrapMode: Text.WordWrap
                    text: qsTr("Resolution") + ls.translatedText
                }
                HeaderLabel { id: bufferGroup; x: 1170; width: 92; height: 34; text: qsTr("Buffer Group") + ls.translatedText }
                HeaderLabel { id: iSEType; x: 1260; width: 140; height: 34; text: qsTr("ISE Type") + ls.translatedText }
                HeaderLabel {
                    id: significantDigits
                    x: 1390
                    width: 92
                    height: 34
                    wrapMode: Text.WordWrap
                    text: qsTr("Significant Digits") + ls.translatedText
                }
                HeaderLabel {
                    id: directMeasureUnits
                    x: 1500
                    width: 92
                    height: 34
                    wrapMode: Text.WordWrap
                    text: qsTr("Direct Measure Units") + ls.translatedText
                }
                HeaderLabel {
                    id: measureDate
                    x: 1630
                    width: 92
                    height: 34
                    wrapMode: Text.WordWrap
                    text: qsTr("Run Date") + ls.translatedText
                }
            }
        }
    }

    Image {
        id: measurepointer
        x: 554
        width: 36
        height: 12
        source: "assets/Images/slImage (2).png"
    }

    // A header label: Roboto Medium through a loader of its own.
    component HeaderLabel: Label {
        y: 26
        height: 23
        color: "#000000"
        font.family: mediumFont.name
        font.weight: Font.Medium
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone

        FontLoader {
            id: mediumFont
            source: "./assets/Fonts/roboto.medium.ttf"
        }
    }

    // A row cell: a value as the history file holds it, never markup.
    component Cell: Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        color: "#000000"
        font.family: regularFont.name
        font.weight: Font.Normal
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        // Wider than its cell: on to a second line at a word break (after a blank or a
        // "|"); what is longer still is cut with an ellipsis, never drawn over the cells
        // beside it. A cell that holds a name draws it smaller to show more of it, breaks a
        // word wider than its line where it must and cuts what two lines do not hold (its box
        // holds two lines of 13 pixels, not three of 11); its lines keep three pixels from
        // either side.
        property bool holdsName: false
        height: holdsName ? 36 : 40
        leftPadding: holdsName ? 3 : 0
        rightPadding: holdsName ? 3 : 0
        verticalAlignment: Text.AlignVCenter
        wrapMode: holdsName ? Text.Wrap : Text.WordWrap
        fontSizeMode: holdsName ? Text.Fit : Text.FixedSize
        minimumPixelSize: 11
        elide: Text.ElideRight

        FontLoader {
            id: regularFont
            source: "./assets/Fonts/roboto.regular.ttf"
        }
    }
}
