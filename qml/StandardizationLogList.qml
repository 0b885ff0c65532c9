// Standardisation log table of the data log browser: one row per
// standardisation log, and under an expanded row one row per titration cycle
// of that log. The table scrolls sideways as a whole, header included, and up
// and down below its header. Expanding a row shows its titrant parameters;
// a click on a cycle shows that cycle's points and curve image.
import QtQuick 2.7
import QtQuick.Controls 2.2
import "LogUnits.js" as Units

Item {
    id: standardizationlistview

    // Titrant setup record of the log whose rows the titrant pane shows.
    property var titrantValues

    property alias standlogModel: listview456.model
    // The list view itself, for the browser.
    property alias logView: listview456
    property alias standardScrollView: standardScrollView
    property alias standlistrect: standlistrect

    width: 982
    height: 488
    visible: false

    onVisibleChanged: dm.currentIndex = -1

    function fun(date) {
        return Qt.formatDateTime(date)
    }

    function titrant_unitValueJson() {
        return Units.titrantMap(titrantValues)
    }

    // Unit of the end points and of a cycle's curve readings.
    function readingUnit(electrodeType) {
        return electrodeType === "pH" ? "pH" : "mV"
    }

    // The titrant pane shows the log's titrant rows, which the data service rebuilds
    // without a signal.
    function refreshTitrantPane(log) {
        dataLog.requestTitrantRows(log, titrant_unitValueJson())
        titrantparameters.listviewTitrantParameters.model = dm.titrantList
    }

    // A log row was toggled (expanded or collapsed) at `index`.
    function updateTableDesign(index) {
        var logs = dm.standLogList
        var log = logs[index]
        titrantValues = log.titrantSetupModel
        for (var i = 0; i < logs.length; ++i) {
            if (i !== index)
                logs[i].isitemSelected = false
        }
        for (var j = 0; j < logs.length; ++j) {
            var cycles = logs[j].titrationcycles
            for (var k = 0; k < cycles.length; ++k)
                cycles[k].isSelected = false
        }
        dataLog.hideCycleViews()
        dm.currentIndex = -1
        refreshTitrantPane(log)
        titrantparameters.setuprect.visible = true
        if (log.isitemSelected === false) {
            titrantparameters.setuprect.visible = false
            dataLog.hideCycleViews()
        }
    }

    // A cycle row was clicked: the cycle at `cycleIndex` of the log shown in row
    // `rowIndex`. The row is the one that holds the cycle, also in a searched
    // list, and the panes show that log's values with that log's units.
    function cycleClicked(rowIndex, cycleIndex) {
        var logs = dm.standLogList
        for (var i = 0; i < logs.length; ++i) {
            var others = logs[i].titrationcycles
            for (var j = 0; j < others.length; ++j)
                others[j].isSelected = false
            logs[i].isitemSelected = false
        }
        listview456.currentIndex = rowIndex
        var log = logs[rowIndex]
        var cycle = log.titrationcycles[cycleIndex]
        cycle.isSelected = true
        log.isitemSelected = true
        dm.currentIndex = cycleIndex
        titrantValues = log.titrantSetupModel
        refreshTitrantPane(log)
        tabdatainfo.text2 = readingUnit(log.electrodeSetupModel.electrodeType)
        dm.showCycleCurve(cycle)
        graphForStandardardization.imageFromCycle.source = dataLog.imageSource(dm.cycleImageByteArray(dm.cycleImageBytes(cycle)))
        if (!graphForStandardardization.visible && !tabdatainfo.visible) {
            dataLog.downarrow.x = 1075
            dataLog.downarrow.visible = true
            dataLog.tabbutton.color = "#aeb3b4"
            dataLog.graphButton.color = "#8f8f8f"
            graphForStandardardization.visible = true
        }
    }

    Flickable {
        id: standardScrollView
        objectName: "standardScrollView"
        width: 982
        height: 488
        contentWidth: 2550
        clip: true

        Item {
            id: standardizationScrollView
            width: 982
            height: 488

            Flickable {
                id: standlistrect
                objectName: "standlistrect"
                y: 68
                width: 2550
                height: 420
                contentWidth: 2600
                contentHeight: listview456.contentHeight
                clip: true

                // As tall as all its rows, an expanded row with its cycles; only the rows
                // the Flickable shows are built.
                WindowedList {
                    id: listview456
                    objectName: "listview456"
                    width: 2600
                    flickable: standlistrect
                    model: dm.standLogList
                    delegate: categoryDelegate
                    expandedExtent: function (log) { return log.titrationcycles.length * 40 }
                    onVisibleChanged: {
                        if (visible) {
                            var logs = dm.standLogList
                            for (var i = 0; i < logs.length; ++i)
                                logs[i].isitemSelected = false
                        }
                    }
                }

                Component {
                    id: categoryDelegate

                    // A log row, and under it while expanded the rows of its cycles. The
                    // list sets the row, its record and whether it is expanded.
                    Column {
                        id: logColumn
                        property int rowIndex: entryRow
                        property var modelData: entryRecord
                        property bool expanded: entryExpanded
                        property var logRecord: modelData

                        // A row item given another log shows that log's cycles. They are handed over here,
                        // not bound: the record announces every change of its own with one signal, and
                        // a binding would build the cycle rows anew on each.
                        onLogRecordChanged: {
                            if (subItemLoader.item)
                                subItemLoader.item.model = logRecord.titrationcycles
                        }
                        width: 2660

                        // Expands or collapses the row and makes it the current one; the
                        // log's cycles lose their highlight either way.
                        function toggle() {
                            listview456.currentIndex = rowIndex
                            logRecord.isitemSelected = !expanded
                            var cycles = logRecord.titrationcycles
                            for (var i = 0; i < cycles.length; ++i)
                                cycles[i].isSelected = false
                            listview456.setExpanded(rowIndex, !expanded)
                            standardizationlistview.updateTableDesign(listview456.currentIndex)
                        }

                        Rectangle {
                            id: categoryItem
                            objectName: "standRow"
                            width: 2660
                            height: 40
                            color: logRecord.isitemSelected ? "#c7d9e4" : "#e2e4e4"
                            border.width: 1
                            border.color: "white"

                            property var titrant: logRecord.titrantSetupModel
                            property string electrodeType: logRecord.electrodeSetupModel.electrodeType
                            property bool calibrated: logRecord.calibrationModel.id !== 0

                            MouseArea {
                                objectName: "standRowArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: logColumn.toggle()
                                onEntered: logRecord.isitemSelected = true
                                onExited: {
                                    if (listview456.currentIndex === logColumn.rowIndex)
                                        logRecord.isitemSelected = logColumn.expanded
                                    else
                                        logRecord.isitemSelected = false
                                }
                            }

                            Cell { objectName: "standCell1"; x: 55; text: logRecord.count }
                            Cell { objectName: "standCell2"; x: 102; width: 136; text: fun(logRecord.createdAt) }
                            Cell {
                                objectName: "standCell4"
                                x: 395
                                width: 100
                                text: logRecord.AvgConc + " " + categoryItem.titrant.resultUnits
                            }
                            Cell {
                                objectName: "standCell6"
                                x: 620
                                width: 90
                                text: Number(categoryItem.titrant.standAmount_Value).toFixed(3) + " "
                                      + (categoryItem.titrant.standAmount === "Fixed Volume"
                                         || categoryItem.titrant.standAmount === "Variable Volume" ? "mL" : "g")
                            }
                            Cell { objectName: "standCell7"; holdsName: true; x: 720; width: 140; text: logRecord.methodModel.methodName }
                            Cell { objectName: "standCell8"; x: 885; width: 100; text: categoryItem.electrodeType }
                            Cell {
                                objectName: "standCell9"
                                holdsName: true
                                x: 1015
                                width: 120
                                text: logRecord.electrodeSetupModel.electrodeName
                            }
                            Cell {
                                objectName: "standCell10"
                                holdsName: true
                                x: 1155
                                width: 120
                                text: categoryItem.titrant.titrantName !== "" ? categoryItem.titrant.titrantName
                                                                            : categoryItem.titrant.titrantName_userDefined
                            }
                            Cell {
                                objectName: "standCell11"
                                holdsName: true
                                x: 1280
                                width: 140
                                text: categoryItem.titrant.standardName !== "" ? categoryItem.titrant.standardName
                                                                             : categoryItem.titrant.standardName_userDefined
                            }
                            Cell { objectName: "standCell12"; x: 1445; width: 70; text: logRecord.RSD }
                            Cell { objectName: "standCell13"; x: 1540; width: 84; text: logRecord.calibrationModel.id }
                            Cell {
                                objectName: "standCell14"
                                x: 1660
                                width: 140
                                wrapMode: Text.WordWrap
                                text: categoryItem.calibrated ? fun(logRecord.calibrationModel.mcreatedAt) : " "
                            }
                            // A slope with its unit on one line: wider than its title, on the same middle.
                            Cell {
                                objectName: "standCell15"
                                x: 1815
                                width: 120
                                text: categoryItem.calibrated
                                      ? Number(logRecord.avgSlope).toFixed(1)
                                        + (categoryItem.electrodeType === "pH" ? "%" : " mV/dec")
                                      : " "
                            }
                            Cell {
                                objectName: "standCell16"
                                x: 1955
                                width: 84
                                verticalAlignment: Text.AlignVCenter
                                text: categoryItem.calibrated ? Number(logRecord.offset).toFixed(1) + " mV" : " "
                            }
                            Cell {
                                objectName: "standCell17"
                                x: 2080
                                width: 84
                                text: categoryItem.titrant.concInputMode === "Manual Entry"
                                      ? sigFigsDec(parseFloat(categoryItem.titrant.concInputMode_manualEntry), 4, 5)
                                        + categoryItem.titrant.concInputMode_Unit
                                      : sigFigsDec(parseFloat(categoryItem.titrant.titrantConcentrationValue), 4, 5)
                                        + categoryItem.titrant.resultUnits
                            }
                            Cell {
                                objectName: "standCell18"
                                x: 2200
                                width: 84
                                text: Number(categoryItem.titrant.endPointsValues).toFixed(1)
                                      + (categoryItem.titrant.noOfEndPoints === 1
                                         ? "" : "|\u200b" + Number(categoryItem.titrant.endPointsValueSecond).toFixed(1))
                                      + " " + standardizationlistview.readingUnit(categoryItem.electrodeType)
                            }
                            Cell {
                                objectName: "standCell19"
                                x: 2300
                                width: 80
                                text: Units.temperature(logRecord.temperature, logRecord.temp_unit)
                            }

                            Image {
                                id: imagedown
                                objectName: "imagedown"
                                width: 24
                                height: 18
                                anchors.left: parent.left
                                anchors.leftMargin: 15
                                anchors.verticalCenter: parent.verticalCenter
                                source: logColumn.expanded ? "./assets/Icons_Misc/WheelPickerArrow_Down.png"
                                                           : "./assets/Icons_Misc/WheelPickerArrow_Up.png"

                                MouseArea {
                                    objectName: "imagedownArea"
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
                                if (status === Loader.Ready) {
                                    item.blockRow = Qt.binding(function () { return logColumn.rowIndex })
                                    item.model = logColumn.logRecord.titrationcycles
                                }
                            }
                        }
                    }
                }

                Component {
                    id: subItemColumnDelegate

                    Column {
                        id: columnName
                        // Row of the log whose cycles these are.
                        property int blockRow: -1
                        property alias model: subItemRepeater.model
                        width: 2600

                        Repeater {
                            id: subItemRepeater

                            Rectangle {
                                id: cycleRectangle
                                objectName: "cycleRow"
                                width: 2600
                                height: 40
                                color: modelData.isSelected ? "#a5c2d3" : "#f6f7f7"

                                Cell { objectName: "cycleCell1"; x: 55; text: modelData.cycleNo }
                                Cell { objectName: "cycleCell2"; x: 102; width: 136; text: fun(modelData.mcreatedAt) }
                                Cell { objectName: "cycleCell3"; x: 290; width: 70; text: modelData.inclInAvg === 0 ? "No" : "Yes" }
                                Cell {
                                    objectName: "cycleCell4"
                                    x: 395
                                    width: 84
                                    text: sigFigsDec(parseFloat(modelData.calCon), 4, 5)
                                }
                                Cell { objectName: "cycleCell5"; x: 525; width: 70; text: Number(modelData.veqp).toFixed(3) }
                                Cell {
                                    objectName: "cycleCell6"
                                    x: 623
                                    width: 84
                                    wrapMode: Text.WordWrap
                                    text: Number(modelData.standAmountValue).toFixed(3)
                                }
                                Cell {
                                    objectName: "cycleCell20"
                                    x: 2400
                                    width: 100
                                    wrapMode: Text.WordWrap
                                    text: modelData.runningDurationinString
                                }

                                Rectangle {
                                    width: parent.width
                                    height: 1
                                    anchors.bottom: parent.bottom
                                    anchors.bottomMargin: 0
                                    color: "#d6d6d6"
                                }

                                MouseArea {
                                    objectName: "cycleRowArea"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    onClicked: standardizationlistview.cycleClicked(columnName.blockRow, index)
                                    onEntered: modelData.isSelected = true
                                    onExited: {
                                        if (listview456.currentIndex === columnName.blockRow)
                                            modelData.isSelected = index === dm.currentIndex
                                        else
                                            modelData.isSelected = false
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: standardizationHeader
                objectName: "standardizationHeader"
                width: 2550
                height: 68
                color: "#e8e8e8"

                HeaderLabel { id: serialno; x: 55; width: 13; height: 13; text: "#" }
                HeaderLabel { id: rundate; x: 110; width: 120; text: qsTr("Run Date") + ls.translatedText }
                HeaderLabel { id: inclinAvg; x: 290; text: qsTr("Incl. in Avg") + ls.translatedText }
                HeaderLabel {
                    id: standardconcResult
                    x: 395
                    width: 100
                    height: 34
                    wrapMode: Text.WordWrap
                    text: qsTr("Standard Conc. Result") + ls.translatedText + "(" + qsTr("Unit") + ls.translatedText + ")"
                }
                HeaderLabel {
                    id: endpointVolume
                    x: 515
                    width: 92
                    height: 34
                    wrapMode: Text.WordWrap
                    text: qsTr("Endpoint Vol") + ls.translatedText + "(" + qsTr("mL") + ls.translatedText + ")"
                }
                LowHeaderLabel { id: text38; x: 625; width: 84; text: qsTr("Standard Amount") + ls.translatedText }
                HeaderLabel { id: method; x: 720; width: 140; text: qsTr("Method Name") + ls.translatedText }
                HeaderLabel { id: electrodetype; x: 885; width: 100; text: qsTr("Electrode Type") + ls.translatedText }
                HeaderLabel { id: electrodename; x: 1015; width: 120; text: qsTr("Electrode Name") + ls.translatedText }
                HeaderLabel { id: titrantname; x: 1155; width: 120; text: qsTr("Titrant Name") + ls.translatedText }
                HeaderLabel { id: standardname; x: 1280; width: 140; text: qsTr("Standard Name") + ls.translatedText }
                HeaderLabel {
                    id: rsd
                    x: 1430
                    width: 92
                    height: 34
                    wrapMode: Text.WordWrap
                    text: qsTr("RSD") + ls.translatedText
                }
                LowHeaderLabel { id: text33; x: 1540; width: 84; text: qsTr("Calibration Log") + ls.translatedText + " #." }
                LowHeaderLabel {
                    id: text34
                    x: 1660
                    width: 140
                    text: qsTr("Calibration Date") + ls.translatedText + " & " + qsTr("Time") + ls.translatedText
                }
                LowHeaderLabel { id: text35; x: 1840; wrapMode: Text.NoWrap; text: qsTr("Slope Value") + ls.translatedText }
                LowHeaderLabel { id: text36; x: 1955; width: 84; text: qsTr("Offset Value") + ls.translatedText }
                LowHeaderLabel { id: text39; x: 2080; width: 84; text: qsTr("Titrant Actual Conc.") + ls.translatedText }
                LowHeaderLabel { id: text40; x: 2200; width: 84; text: qsTr("End Point Value") + ls.translatedText }
                LowHeaderLabel { id: text41; x: 2300; width: 84; text: qsTr("Temp.") + ls.translatedText }
                LowHeaderLabel { id: text42; x: 2400; width: 100; text: qsTr("Duration") + ls.translatedText }
            }
        }
    }

    Image {
        id: image5
        x: 168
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

        FontLoader {
            id: mediumFont
            source: "./assets/Fonts/roboto.medium.ttf"
        }
    }

    // The lower header labels keep the label type's own colour and wrap.
    component LowHeaderLabel: Label {
        y: 28
        height: 13
        wrapMode: Text.WordWrap
        font.family: lowFont.name
        font.weight: Font.Medium
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter

        FontLoader {
            id: lowFont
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
