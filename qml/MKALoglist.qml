// MKA log table of the data log browser: one row per MKA titration log, newest
// first, and under an expanded row one row per cycle. A log-row click selects
// the log and fills the parameter panes; a cycle click selects the cycle, loads
// its additions into the MKA addition table and fills the panes. The
// selection lives in the records (a log's isitemSelected, a cycle's
// isSelected) and in the data service's currentIndex, which outlive the
// delegates that every new list builds again.
import QtQuick 2.7
import "CustomComponents"
import "LogUnits.js" as Units
import "LogListCells.js" as Cells

Item {
    id: mkaListview

    property var electrodeValues
    property var titrantValues
    property var titrationValues
    property alias mkaScrollView: mkaScrollView
    property alias mkalistRect: mkalistRect
    property alias mkaModel: listview456.model
    // The list view itself, for the browser.
    property alias logView: listview456

    width: 982
    height: 488

    onVisibleChanged: dm.currentIndex = -1

    function fun(date) {
        return Cells.fun(date)
    }

    // The records whose units the parameter panes show.
    function takeRecords(log) {
        electrodeValues = log.electrodeSetupModel
        titrantValues = log.titrantSetupModel
        titrationValues = log.titrationSetupModel
    }

    // Unit maps of the records taken last.
    function titrant_unitValueJson() {
        return Units.titrantMap(titrantValues)
    }

    function titration_unitValueJson() {
        return Units.titrationMap(electrodeValues, titrantValues, titrationValues)
    }

    // A log row was toggled (expanded or collapsed) at `index` of the shown list.
    function updateTableDesign(index) {
        var logs = dm.mkaLogList
        var log = logs[index]
        takeRecords(log)
        for (var i = 0; i < logs.length; ++i) {
            if (i !== index)
                logs[i].isitemSelected = false
        }
        clearCycleSelection(logs)
        mkaAdditionTabDataInfo.visible = false
        graphForStandardardization.visible = false
        dataLog.tabbutton.color = "#aeb3b4"
        tabdatainfo.visible = false
        downArrow.visible = false
        nodata.visible = false
        dm.currentIndex = -1
        dataLog.requestTitrantRows(log, titrant_unitValueJson())
        dataLog.requestTitrationRows(log, titration_unitValueJson())
        dataLog.showSetupPaneRows()
        if (log.isitemSelected === false) {
            titrationsetup.titrantParam.visible = false
            titrationsetup.titrationParam.visible = false
            titrationsetup.titrantScroll.visible = false
            graphForStandardardization.visible = false
            mkaAdditionTabDataInfo.visible = false
            dataLog.tabbutton.color = "#aeb3b4"
            downArrow.visible = false
            nodata.visible = false
        }
    }

    function clearCycleSelection(logs) {
        for (var i = 0; i < logs.length; ++i) {
            var cycles = logs[i].mkacycles
            for (var j = 0; j < cycles.length; ++j)
                cycles[j].isSelected = false
        }
    }

    // A cycle row was clicked: `cycle`, at `cycleIndex` among the cycles of
    // `log`, shown in row `rowIndex`. The records are the delegates' own, so a
    // searched list reaches the clicked cycle and its log.
    function cycleClicked(log, rowIndex, cycle, cycleIndex, cycleNumberText) {
        var logs = dm.mkaLogList
        for (var i = 0; i < logs.length; ++i) {
            var cycles = logs[i].mkacycles
            for (var j = 0; j < cycles.length; ++j)
                cycles[j].isSelected = false
            logs[i].isitemSelected = false
        }
        listview456.currentIndex = rowIndex
        cycle.isSelected = true
        log.isitemSelected = true
        dm.currentIndex = cycleIndex
        dm.cycleTabularData("")
        dm.additionTabularData(parseInt(cycleNumberText, 10), log.titrationModel.id)
        graphForStandardardization.imageFromCycle.source = ""
        graphForStandardardization.visible = false
        nodata.visible = false
        mkaAdditionTabDataInfo.visible = true
        dataLog.downarrow.x = 1187
        dataLog.downarrow.visible = true
        dataLog.tabbutton.color = "#8f8f8f"
        dataLog.graphButton.color = "#aeb3b4"
        // The panes show this log's values with this log's units.
        takeRecords(log)
        dataLog.requestTitrationRows(log, titration_unitValueJson())
        dataLog.requestTitrantRows(log, titrant_unitValueJson())
        dataLog.showSetupPaneRows()
    }

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    Flickable {
        id: mkaScrollView
        objectName: "mkaScrollView"
        x: 0
        y: 0
        width: 982
        height: 488
        clip: true
        contentWidth: 2600
        flickableDirection: Flickable.HorizontalFlick

        Item {
            width: 982
            height: 488

            Flickable {
                id: mkalistRect
                objectName: "mkalistRect"
                x: 0
                y: 68
                width: 2600
                height: 420
                clip: true
                contentWidth: 2600
                contentHeight: listview456.contentHeight
                flickableDirection: Flickable.VerticalFlick

                // As tall as all its rows, an expanded row with its cycles; only the rows
                // the Flickable shows are built.
                WindowedList {
                    id: listview456
                    objectName: "mkaList"
                    width: 2600
                    flickable: mkalistRect
                    model: dm.mkaLogList
                    delegate: categoryDelegate
                    expandedExtent: function (log) { return log.mkacycles.length * 40 }
                    onVisibleChanged: {
                        if (visible) {
                            var logs = dm.mkaLogList
                            for (var i = 0; i < logs.length; ++i)
                                logs[i].isitemSelected = false
                        }
                    }
                }
            }

            Rectangle {
                id: mkaHeader
                objectName: "mkaHeader"
                x: 0
                y: 0
                width: 2600
                height: 68
                color: "#e8e8e8"

                HeaderLabel {
                    id: serialno
                    objectName: "serialno"
                    x: 55
                    y: 26
                    width: 13
                    height: 13
                    color: "#000000"
                    text: "#"
                }
                HeaderLabel {
                    id: rundate
                    objectName: "rundate"
                    x: 110
                    y: 26
                    width: 120
                    height: 23
                    color: "#000000"
                    text: qsTr("Run Date") + ls.translatedText
                }
                HeaderLabel {
                    id: inclinAvg
                    objectName: "inclinAvg"
                    x: 290
                    y: 26
                    height: 23
                    color: "#000000"
                    text: qsTr("Incl. in Avg") + ls.translatedText
                }
                HeaderLabel {
                    id: sampleconcResult
                    objectName: "sampleconcResult"
                    x: 395
                    y: 26
                    width: 100
                    height: 34
                    wrapMode: Text.WordWrap
                    color: "#000000"
                    text: qsTr("Sample Conc. Result") + ls.translatedText + "(" + qsTr("Unit") + ls.translatedText + ")"
                }
                HeaderLabel {
                    id: electrodeSlope
                    objectName: "electrodeSlope"
                    x: 528
                    y: 26
                    width: 92
                    height: 34
                    wrapMode: Text.WordWrap
                    color: "#000000"
                    text: qsTr("Electrode Slope") + ls.translatedText
                }
                HeaderLabel {
                    id: precisionLevel
                    objectName: "precisionLevel"
                    x: 660
                    y: 28
                    width: 84
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("Precision Level") + ls.translatedText
                }
                HeaderLabel {
                    id: spikeRecoveryLabel
                    objectName: "spikeRecoveryLabel"
                    x: 750
                    y: 26
                    width: 140
                    height: 23
                    color: "#000000"
                    text: qsTr("Spike Recovery") + ls.translatedText
                }
                HeaderLabel {
                    id: rsd1
                    objectName: "rsd1"
                    x: 885
                    y: 26
                    width: 100
                    height: 23
                    color: "#000000"
                    text: qsTr("RSD") + ls.translatedText
                }
                HeaderLabel {
                    id: sampleAmount
                    objectName: "sampleAmount"
                    x: 996
                    y: 26
                    width: 120
                    height: 23
                    color: "#000000"
                    text: qsTr("Sample Amount") + ls.translatedText
                }
                HeaderLabel {
                    id: totalSolutionVol
                    objectName: "totalSolutionVol"
                    x: 1155
                    y: 26
                    width: 120
                    height: 23
                    wrapMode: Text.WordWrap
                    color: "#000000"
                    text: qsTr("Total Solution Volume") + ls.translatedText
                }
                HeaderLabel {
                    id: methodName
                    objectName: "methodName"
                    x: 1280
                    y: 26
                    width: 140
                    height: 23
                    color: "#000000"
                    text: qsTr("Method Name") + ls.translatedText
                }
                HeaderLabel {
                    id: iseType
                    objectName: "iseType"
                    x: 1430
                    y: 26
                    width: 140
                    height: 34
                    wrapMode: Text.WordWrap
                    color: "#000000"
                    text: qsTr("ISE Type") + ls.translatedText
                }
                HeaderLabel {
                    id: electrodeName
                    objectName: "electrodeName"
                    x: 1588
                    y: 28
                    width: 140
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("Electrode Name") + ls.translatedText
                }
                HeaderLabel {
                    id: titrantName
                    objectName: "titrantName"
                    x: 1730
                    y: 28
                    width: 140
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("Titrant Name") + ls.translatedText
                }
                HeaderLabel {
                    id: titrantConc
                    objectName: "titrantConc"
                    x: 1870
                    y: 28
                    width: 140
                    height: 13
                    text: qsTr("Titrant Conc.") + ls.translatedText
                }
                HeaderLabel {
                    id: sampleID
                    objectName: "sampleID"
                    x: 2000
                    y: 28
                    width: 140
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("Sample ID") + ls.translatedText
                }
                HeaderLabel {
                    id: blankConc
                    objectName: "blankConc"
                    x: 2130
                    y: 28
                    width: 140
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("Blank Conc.") + ls.translatedText
                }
                HeaderLabel {
                    id: duration
                    objectName: "duration"
                    x: 2240
                    y: 28
                    width: 140
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("Duration") + ls.translatedText
                }
                HeaderLabel {
                    id: volume
                    objectName: "volume"
                    x: 2350
                    y: 28
                    width: 140
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("Volume(mL)") + ls.translatedText
                }
                HeaderLabel {
                    id: mV
                    objectName: "mV"
                    x: 2480
                    y: 28
                    width: 120
                    height: 13
                    wrapMode: Text.WordWrap
                    text: qsTr("End Point Value(mV)") + ls.translatedText
                }
            }
        }
    }

    // A small grey triangle over the header's top edge.
    Image {
        id: image5
        x: 298
        y: 0
        width: 36
        height: 12
        source: "assets/Images/slImage (2).png"
    }

    Component {
        id: categoryDelegate

        // A log row, and under it while expanded the rows of its cycles. The list sets the
        // row, its record and whether it is expanded.
        Column {
            id: logColumn
            objectName: "mkaLogRow"
            width: 2600

            property int rowIndex: entryRow
            property var modelData: entryRecord
            property bool expanded: entryExpanded
            property var logRecord: modelData

            // A row item given another log shows that log's cycles. They are handed over here,
            // not bound: the record announces every change of its own with one signal, and
            // a binding would build the cycle rows anew on each.
            onLogRecordChanged: {
                if (subItemLoader.item)
                    subItemLoader.item.model = logRecord.mkacycles
            }

            // Expands or collapses the row and makes it the current one; the log's cycles
            // lose their highlight either way.
            function toggle() {
                listview456.currentIndex = rowIndex
                logRecord.isitemSelected = !expanded
                var cycles = logRecord.mkacycles
                for (var i = 0; i < cycles.length; ++i)
                    cycles[i].isSelected = false
                listview456.setExpanded(rowIndex, !expanded)
                mkaListview.updateTableDesign(listview456.currentIndex)
            }

            Rectangle {
                id: categoryItem
                objectName: "categoryItem"
                width: 2600
                height: 40
                color: logColumn.logRecord.isitemSelected ? "#c7d9e4" : "#e2e4e4"
                border.color: "white"
                border.width: 1

                MouseArea {
                    objectName: "logRowArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: logColumn.toggle()
                    onEntered: logColumn.logRecord.isitemSelected = true
                    onExited: {
                        if (listview456.currentIndex === logColumn.rowIndex)
                            logColumn.logRecord.isitemSelected = logColumn.expanded
                        else
                            logColumn.logRecord.isitemSelected = false
                    }
                }

                RowCell {
                    objectName: "logCell1"
                    x: 55
                    text: logColumn.logRecord.count
                }
                RowCell {
                    objectName: "logCell2"
                    x: 102
                    width: 136
                    text: mkaListview.fun(logColumn.logRecord.createdAt)
                }
                RowCell {
                    objectName: "logCell4"
                    x: 395
                    width: 100
                    text: logColumn.logRecord.AvgConc + " " + logColumn.logRecord.titrationSetupModel.resultUnits
                }
                RowCell {
                    objectName: "logCell8"
                    x: 885
                    width: 100
                    text: logColumn.logRecord.rsd
                }
                RowCell {
                    objectName: "logCell9"
                    x: 996
                    width: 120
                    text: Cells.mkaSampleAmount(logColumn.logRecord.titrationSetupModel)
                }
                RowCell {
                    objectName: "logCell10"
                    x: 1155
                    width: 120
                    text: Number(logColumn.logRecord.titrationSetupModel.totalSolutionVolume).toFixed(3) + " mL"
                }
                RowCell {
                    objectName: "logCell11"
                    holdsName: true
                    x: 1280
                    width: 140
                    text: logColumn.logRecord.methodModel.methodName
                }
                RowCell {
                    objectName: "logCell12"
                    x: 1430
                    width: 140
                    wrapMode: Text.WordWrap
                    text: logColumn.logRecord.electrodeSetupModel.iseType
                }
                RowCell {
                    objectName: "logCell13"
                    holdsName: true
                    x: 1588
                    width: 140
                    text: logColumn.logRecord.electrodeSetupModel.electrodeName
                }
                RowCell {
                    objectName: "logCell14"
                    holdsName: true
                    x: 1730
                    width: 140
                    text: logColumn.logRecord.titrantSetupModel.titrantName
                }
                RowCell {
                    objectName: "logCell15"
                    x: 1870
                    width: 140
                    text: Cells.mkaTitrantConcentration(logColumn.logRecord.titrantSetupModel, sigFigsDec)
                }
                RowCell {
                    objectName: "logCell16"
                    holdsName: true
                    x: 2000
                    width: 140
                    text: logColumn.logRecord.titrationSetupModel.sampleIDValue
                }
                RowCell {
                    objectName: "logCell17"
                    x: 2130
                    width: 140
                    text: Cells.significant(logColumn.logRecord.titrationSetupModel.blankConcentration, sigFigsDec) + " M"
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
                        item.model = logColumn.logRecord.mkacycles
                }
            }

            Component {
                id: subItemColumnDelegate

                Column {
                    id: columnName
                    width: 2600

                    property alias model: subItemRepeater.model

                    Repeater {
                        id: subItemRepeater
                        delegate: Rectangle {
                            id: cycleRectangle
                            objectName: "cycleRow"
                            width: 2600
                            height: 40
                            color: modelData.isSelected ? "#a5c2d3" : "#f6f7f7"

                            property var cycleRecord: modelData
                            property int cycleIndex: index

                            RowCell {
                                id: mkaCycleNo
                                objectName: "cycleCell1"
                                x: 55
                                text: modelData.cycleno
                            }
                            RowCell {
                                objectName: "cycleCell2"
                                x: 102
                                width: 136
                                text: mkaListview.fun(modelData.mcreatedAt)
                            }
                            RowCell {
                                objectName: "cycleCell3"
                                x: 290
                                width: 70
                                text: Cells.includedInAverage(modelData.inclAvg)
                            }
                            RowCell {
                                objectName: "cycleCell4"
                                x: 395
                                width: 100
                                text: Cells.significant(modelData.avgCalconc, sigFigsDec)
                            }
                            RowCell {
                                objectName: "cycleCell5"
                                x: 528
                                width: 92
                                text: Number(modelData.slope).toFixed(1) + " mV/dec"
                            }
                            RowCell {
                                objectName: "cycleCell6"
                                x: 660
                                width: 84
                                wrapMode: Text.WordWrap
                                text: Number(modelData.avgPrecision).toFixed(1) + " %"
                            }
                            RowCell {
                                objectName: "cycleCell7"
                                x: 750
                                width: 140
                                wrapMode: Text.WordWrap
                                text: Number(modelData.spikeRecovery).toFixed(1) + " %"
                            }
                            RowCell {
                                objectName: "cycleCell18"
                                x: 2240
                                width: 140
                                wrapMode: Text.WordWrap
                                text: modelData.runningDurationString
                            }
                            RowCell {
                                objectName: "cycleCell19"
                                x: 2350
                                width: 140
                                wrapMode: Text.WordWrap
                                text: Number(modelData.avgVolume).toFixed(3)
                            }
                            RowCell {
                                objectName: "cycleCell20"
                                x: 2480
                                width: 120
                                wrapMode: Text.WordWrap
                                text: Number(modelData.avgmVvalue).toFixed(1)
                            }

                            Rectangle {
                                width: parent.width
                                height: 1
                                color: "#d6d6d6"
                                anchors.bottom: parent.bottom
                                anchors.bottomMargin: 0
                            }

                            MouseArea {
                                objectName: "cycleRowArea"
                                anchors.fill: parent
                                hoverEnabled: true
                                onClicked: mkaListview.cycleClicked(logColumn.logRecord, logColumn.rowIndex,
                                                                    cycleRectangle.cycleRecord, cycleRectangle.cycleIndex,
                                                                    mkaCycleNo.text)
                                onEntered: cycleRectangle.cycleRecord.isSelected = true
                                onExited: {
                                    if (listview456.currentIndex === logColumn.rowIndex) {
                                        if (cycleRectangle.cycleIndex !== dm.currentIndex)
                                            cycleRectangle.cycleRecord.isSelected = false
                                    } else {
                                        cycleRectangle.cycleRecord.isSelected = false
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Header label: Roboto medium, centred in its width.
    component HeaderLabel: Text {
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
    }
}
