// Calibration log table of the data log browser: one row per calibration log,
// newest first, and under an expanded row one row per calibration point. The
// table only expands and collapses its rows; it selects nothing.
import QtQuick 2.7
import "CustomComponents"
import "LogListCells.js" as Cells

Item {
    id: calibrationListview

    property alias calibrationScrollView: calibrationScrollView
    property alias calibrationHeader: calibrationHeader
    property alias callogModel: listview456.model
    // The list view itself, for the browser.
    property alias logView: listview456
    property alias calibrateRect: calibrateRect

    width: 1300
    height: 509

    function fun(date) {
        return Cells.fun(date)
    }

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    Item {
        id: calibrationScrollView
        x: 0
        y: 0
        width: 1300
        height: 509

        Flickable {
            id: calibrateRect
            objectName: "calibrateRect"
            x: 0
            y: 68
            width: 1300
            height: 420
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: listview456.contentHeight

            // As tall as all its rows, an expanded row with its points; only the rows the
            // Flickable shows are built.
            WindowedList {
                id: listview456
                objectName: "calibrationList"
                width: parent.width
                flickable: calibrateRect
                model: dm.calibrationLogList
                delegate: categoryDelegate
                expandedExtent: function (log) { return log.calibrationcycles.length * 40 }
            }
        }

        Rectangle {
            id: calibrationHeader
            objectName: "calibrationHeader"
            x: 0
            y: 0
            width: 1300
            height: 68
            color: "#e8e8e8"

            HeaderLabel {
                id: serialno
                objectName: "serialno"
                x: 62
                width: 13
                height: 13
                text: "#"
            }
            HeaderLabel {
                id: caltype
                objectName: "caltype"
                x: 115
                width: 100
                height: 23
                text: qsTr("Read Mode") + ls.translatedText
            }
            HeaderLabel {
                id: sensorName
                objectName: "sensorName"
                x: 232
                width: 140
                height: 23
                text: qsTr("Sensor Name") + ls.translatedText
            }
            // Wider than its column, on the column's middle: the title names two values.
            HeaderLabel {
                id: avgSlope1
                objectName: "avgSlope1"
                x: 375
                width: 132
                height: 23
                text: qsTr("Slope / Redox Offset") + ls.translatedText
            }
            HeaderLabel {
                id: isetype
                objectName: "isetype"
                x: 500
                width: 140
                height: 23
                text: qsTr("ISE type") + ls.translatedText
            }
            HeaderLabel {
                id: dateTime
                objectName: "dateTime"
                x: 685
                width: 140
                height: 23
                text: qsTr("Run Date") + ls.translatedText + "/" + qsTr("Time") + ls.translatedText
            }
            HeaderLabel {
                id: temp
                objectName: "temp"
                x: 860
                width: 92
                height: 23
                text: qsTr("Temp.") + ls.translatedText
            }
            HeaderLabel {
                id: pHreading
                objectName: "pHreading"
                x: 990
                width: 92
                height: 23
                text: qsTr("pH / Concentration") + ls.translatedText
            }
            HeaderLabel {
                id: mVreading
                objectName: "mVreading"
                x: 1150
                width: 92
                height: 34
                wrapMode: Text.WordWrap
                text: qsTr("mV Reading") + ls.translatedText
            }
        }
    }

    // A small grey triangle over the header's top edge.
    Image {
        id: image5
        x: 422
        y: 0
        width: 36
        height: 12
        source: "assets/Images/slImage (2).png"
    }

    Component {
        id: categoryDelegate

        // A calibration log row, and under it while expanded the rows of its points. The list
        // sets the row, its record and whether it is expanded; the row takes the colour of
        // its state whenever one of them changes, the pointer's highlight aside.
        Column {
            id: logColumn
            objectName: "calibrationLogRow"
            width: 1300

            property int rowIndex: entryRow
            property var modelData: entryRecord
            property bool expanded: entryExpanded
            property var logRecord: modelData
            property var calibration: modelData.calibrationModel

            // A row item given another log shows that log's points. They are handed over here,
            // not bound: the record announces every change of its own with one signal, and
            // a binding would build the point rows anew on each.
            onLogRecordChanged: {
                if (subItemLoader.item)
                    subItemLoader.item.model = logRecord.calibrationcycles
            }

            function paint() {
                categoryItem.color = expanded ? "#c7d9e4" : "#e2e4e4"
            }

            onExpandedChanged: paint()
            onModelDataChanged: paint()
            Component.onCompleted: paint()

            function toggle() {
                listview456.setExpanded(rowIndex, !expanded)
            }

            Rectangle {
                id: categoryItem
                objectName: "categoryItem"
                width: 1300
                height: 40
                color: "#e2e4e4"
                border.color: "white"
                border.width: 1

                MouseArea {
                    objectName: "logRowArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: logColumn.toggle()
                    onEntered: categoryItem.color = "#c7d9e4"
                    onExited: categoryItem.color = logColumn.expanded ? "#c7d9e4" : "#e2e4e4"
                }

                RowCell {
                    objectName: "calCell1"
                    x: 62
                    text: logColumn.logRecord.count
                }
                RowCell {
                    objectName: "calCell2"
                    x: 115
                    width: 100
                    text: logColumn.calibration ? logColumn.calibration.electrodeType : ""
                }
                RowCell {
                    objectName: "calCell3"
                    holdsName: true
                    x: 232
                    width: 140
                    text: logColumn.calibration ? logColumn.calibration.electrodeName : ""
                }
                RowCell {
                    objectName: "calCell4"
                    x: 395
                    width: 92
                    text: logColumn.calibration
                          ? Cells.calibrationSlope(logColumn.calibration.avgSlope, logColumn.calibration.electrodeType) : ""
                }
                RowCell {
                    objectName: "calCell5"
                    x: 500
                    width: 140
                    text: logColumn.calibration
                          ? Cells.calibrationIseType(logColumn.calibration.electrodeType, logColumn.calibration.iseType) : ""
                }
                RowCell {
                    objectName: "calCell6"
                    x: 685
                    width: 140
                    text: calibrationListview.fun(logColumn.logRecord.createdAt)
                }
                RowCell {
                    objectName: "calCell7"
                    x: 860
                    width: 92
                    wrapMode: Text.WordWrap
                    text: Cells.temperatureMode(logColumn.logRecord.tempInputAtc)
                }

                Image {
                    id: imagedown
                    objectName: "imagedown"
                    x: 15
                    width: 24
                    height: 18
                    anchors.verticalCenter: parent.verticalCenter
                    source: logColumn.expanded ? "./assets/Icons_Misc/WheelPickerArrow_Down.png"
                                               : "./assets/Icons_Misc/WheelPickerArrow_Up.png"

                    MouseArea {
                        objectName: "arrowArea"
                        anchors.fill: parent
                        onClicked: logColumn.toggle()
                    }
                }
            }

            Loader {
                id: subItemLoader
                objectName: "subItemLoader"
                visible: logColumn.expanded
                sourceComponent: visible ? subItemColumnDelegate : null
                onStatusChanged: {
                    if (status === Loader.Ready)
                        item.model = logColumn.logRecord.calibrationcycles
                }
            }
        }
    }

    Component {
        id: subItemColumnDelegate

        Column {
            id: columnName
            width: 1300

            property alias model: subItemRepeater.model

            Repeater {
                id: subItemRepeater
                delegate: Rectangle {
                    id: cycleRectangle
                    objectName: "cycleRow"
                    width: 1300
                    height: 40
                    color: "#f6f7f7"

                    RowCell {
                        objectName: "pointCell1"
                        x: 62
                        text: modelData.cycleNo
                    }
                    RowCell {
                        objectName: "pointCell4"
                        x: 395
                        width: 92
                        text: Cells.calibrationPointSlope(modelData.slope, modelData.electrodeType)
                    }
                    RowCell {
                        objectName: "pointCell6"
                        x: 685
                        width: 140
                        text: calibrationListview.fun(modelData.mcreatedAt)
                    }
                    RowCell {
                        objectName: "pointCell7"
                        x: 860
                        width: 92
                        wrapMode: Text.WordWrap
                        text: Cells.temperature(modelData.temperature, modelData.tempUnit)
                    }
                    RowCell {
                        objectName: "pointCell8"
                        x: 990
                        width: 92
                        wrapMode: Text.WordWrap
                        text: Cells.calibrationValue(modelData.calValue, modelData.electrodeType)
                    }
                    RowCell {
                        objectName: "pointCell9"
                        x: 1150
                        width: 92
                        wrapMode: Text.WordWrap
                        text: Number(modelData.voltage).toFixed(1)
                    }

                    Rectangle {
                        width: parent.width
                        height: 1
                        color: "#d6d6d6"
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 0
                    }
                }
            }
        }
    }

    // Header label: Roboto medium, centred in its width from y 26.
    component HeaderLabel: Text {
        y: 26
        color: "#000000"
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
    }
}
