// Data log browser: the logs of the opened history file, one kind at a time
// (titration, standardisation, MKA, calibration, measurement, methods), with the
// search field, the header that names the set and counts its logs, the export,
// print and view buttons, and the per-kind lists.
import QtQuick 2.7
import QtQuick.Controls 2.2
import "Background"
import "CustomComponents"
import "ExportRequest.js" as ExportRequest
import "TitrationLogCells.js" as Cells
import "LogUnits.js" as Units

Rectangle {
    id: datalog

    // The selected kind: "Titration", "Standardization", "MKA", "Calibration",
    // "Measurement" or "Methods".
    property string mode: "Titration"
    // The selected kind as the export and print dialogs number it: 0 titration,
    // 1 standardisation, 2 calibration, 3 measurement, 4 methods, 5 MKA.
    property int exportIndex: 0
    property int printIndex: 0
    // 1 for an export, 2 for a print.
    property int typeExport: 1
    property var textinSearch: textInput
    // The view last chosen with a view button: "Graph" or "Tabular Data".
    property string mode1: ""
    // The method pane shown: "electrode", "titrant" or "titration".
    property string methodelectrode: "electrode"
    property string titratorName: ""
    property bool connectionStatus: false
    property string dbFileName: ""
    property var electrodeValues
    property var titrantValues
    property var titrationValues

    // Set around the data service calls whose list signal gives the table another list.
    property bool rebindNow: false

    property alias graphButton: graphButton
    property alias tabbutton: tabbutton
    property alias downarrow: downArrow
    property alias electrodeListfromMethod: electrodeList
    property alias titrantListfromMethod: titrantList
    property alias titrationlistfromMethod: titrationlist
    property alias methodelectrodeRectangle: electrodeRectangle
    property alias methodtitrantRectangle: titrantRectangle
    property alias methodtitrationRectangle: titraionRectangle
    property alias electRoundRect: electRoundRect
    property alias electButton: electButton
    property alias titrationRoundRect: titrationRoundRect
    property alias titrationButton: titrationButton
    property alias titrantRoundRect: titrantRoundRect
    property alias titrantButton: titrantButton
    property alias image51: image51
    property alias scrollBarTitration: scrollBarTitration
    property alias scrollBarTitrant: scrollBarTitrant
    property alias titrantSB: titrantSB

    width: 1366
    height: 704
    color: "#f6f7f7"

    // Nothing reaches the sets screen beneath the browser.
    ScreenBlocker {}

    // The six kinds, in tab order: the `mode` string, the export and print index, the tab,
    // whether the kind has the graph and tabular views, the tab function, the data
    // service's list, count property, search and reset, and the kind's table view.
    readonly property var kinds: [
        { mode: "Titration", index: 0, tab: titrationBtn, curves: true, open: titrationClickedCode,
          list: "titrationLogList", count: "dataCount",
          search: "searchText", reset: "resetTitrationLog",
          view: function () { return listview123 } },
        { mode: "Standardization", index: 1, tab: standardizationBtn, curves: true, open: titrantClickedCode,
          list: "standLogList", count: "standDataCount",
          search: "searchFieldText", reset: "resetStandardizationLog",
          view: function () { return standLog.logView } },
        { mode: "MKA", index: 5, tab: mkaBtn, curves: true, open: mkaClickedCode,
          list: "mkaLogList", count: "mkaCount",
          search: "mkaSearch", reset: "resetMKALog",
          view: function () { return mkaLog.logView } },
        { mode: "Calibration", index: 2, tab: calibrationBtn, curves: false, open: calibrationClickedCode,
          list: "calibrationLogList", count: "calDataCount",
          search: "calibrationSearch", reset: "resetCalibrationLog",
          view: function () { return callog.logView } },
        { mode: "Measurement", index: 3, tab: measurementBtn, curves: false, open: measurementClickedCode,
          list: "measurementLogList", count: "measureDataCount",
          search: "measurementSearch", reset: "resetMeasurementLog",
          view: function () { return measureLog.logView } },
        { mode: "Methods", index: 4, tab: methodsBtn, curves: false, open: methodClickedCode,
          list: "methodLogList", count: "methodDataCount",
          search: "methodSearch", reset: "resetMethodLog",
          view: function () { return methodlog.methodist } }
    ]

    // The entry of `kinds` for a `mode` string, or undefined for any other text.
    // The Tabular Data view of a titration or standardisation cycle: its curve's table, or the
    // no-data notice for a cycle without a curve. A curve still being read shows its table,
    // filled once it is read.
    function showCurveTable() {
        var curve = dm.points.length > 1 || dm.curveReading
        tabdatainfo.visible = curve
        nodata.visible = !curve
    }

    Connections {
        target: dm
        function onPointsChanged() {
            if (datalog.mode1 === "Tabular Data" && (datalog.exportIndex === 0 || datalog.exportIndex === 1)
                    && (tabdatainfo.visible || nodata.visible))
                datalog.showCurveTable()
        }
    }

    function kindOf(kindMode) {
        for (var i = 0; i < kinds.length; ++i) {
            if (kinds[i].mode === kindMode)
                return kinds[i]
        }
        return undefined
    }

    function kindList(kind) {
        return dm[kind.list]
    }

    // The kind's table shows the list anew: every row collapsed, none current, and no
    // titration log highlighted.
    function rebind(kind) {
        var list = kindList(kind)
        kind.view().model = list
        if (kind.mode === "Titration") {
            for (var i = 0; i < list.length; ++i)
                list[i].isitemSelected = false
        }
    }

    // A list signal of the kind named `kindMode`, while that kind is shown: the count is
    // stored and shown. Rows the loader has appended join the table as it is, so an
    // expanded row stays open and the current row and the highlights stay; a search, a
    // reset or another set gives the table the list anew.
    function kindListChanged(kindMode) {
        if (mode !== kindMode)
            return
        var kind = kindOf(kindMode)
        var list = kindList(kind)
        dm[kind.count] = list.length
        dataCountValue.text = list.length
        var view = kind.view()
        if (!rebindNow && view.holdsStartOf(list))
            view.grow()
        else
            rebind(kind)
    }

    function kindRowAdded(kindMode) {
        if (mode === kindMode) {
            var curves = kindOf(kindMode).curves
            graphButton.visible = curves
            tabbutton.visible = curves
        }
        noLog.visible = false
    }

    // Calls a search or reset slot of the data service, whose list signal gives the table
    // the list anew.
    function callNow(slot, argument) {
        rebindNow = true
        try {
            if (argument === undefined)
                dm[slot]()
            else
                dm[slot](argument)
        } finally {
            rebindNow = false
        }
    }

    function buttonOnClickCode() {
        var kind = kindOf(mode)
        if (kind)
            kind.open()
    }

    // True when the selected kind has no logs to export or print: the data service holds none
    // of it, whatever a search shows ("All Data" exports them all; the dialogs refuse a number
    // or date range that names no shown log).
    function showWarning() {
        for (var i = 0; i < kinds.length; ++i) {
            if (kinds[i].index === exportIndex)
                return ExportRequest.heldLogs(dm, exportIndex).length === 0
        }
        return false
    }

    // Back to the first method pane.
    function resetmethodBtn() {
        methodelectrode = "electrode"
        electrodeRectangle.visible = true
        titraionRectangle.visible = false
        titrantRectangle.visible = false
        scrollBarTitration.visible = false
        scrollBarTitrant.visible = false
        electRoundRect.color = "#8f8f8f"
        electButton.color = "#8f8f8f"
        image51.x = 55
        titrantButton.color = "#aeb3b4"
        titrantRoundRect.color = "#aeb3b4"
        titrationButton.color = "#aeb3b4"
        titrationRoundRect.color = "#aeb3b4"
    }

    function fun(date) {
        return Cells.fun(date)
    }

    // Titration row and cycle selection. The highlights live in the records
    // (a log's isitemSelected, a cycle's isSelected), which outlive the
    // delegates that every rebind builds again.

    // The records whose units the parameter panes show.
    function takeRecords(log) {
        electrodeValues = log.electrodeSetupModel
        titrantValues = log.titrantSetupModel
        titrationValues = log.titrationSetupModel
    }

    // The last requests of the panes' rows, so that a change of language can have them made
    // again in the new language.
    property var titrationRowsRequest: null
    property var titrantRowsRequest: null

    // The data service rebuilds a pane's rows from the log's setup records, with the unit
    // map given, and announces nothing: the pane shows them once its model is assigned again.
    // The titration, standardisation and MKA tables all have their panes filled here.
    function requestTitrationRows(log, units) {
        titrationRowsRequest = { log: log, units: units }
        var titration = log.titrationSetupModel
        dm.gettitrantionList(JSON.stringify(titration).toString(), reportValuesPage.getValuesObjectTitration(),
                             JSON.stringify(log.electrodeSetupModel).toString(), units,
                             Qt.formatDateTime(titration.mcreatedAt), Qt.formatDateTime(titration.mupdatedAt))
    }

    function requestTitrantRows(log, units) {
        titrantRowsRequest = { log: log, units: units }
        var titrant = log.titrantSetupModel
        dm.gettitrantList(JSON.stringify(titrant).toString(), reportValuesPage.getValuesObjectTitrant(),
                          units, log.electrodeSetupModel.electrodeType,
                          Qt.formatDateTime(titrant.mcreatedAt), Qt.formatDateTime(titrant.mupdatedAt))
    }

    // The setup pane shows the rebuilt rows, on the page on screen (the titrant page when
    // none is).
    function showSetupPaneRows() {
        titrationsetup.titrantParameter.model = dm.titrantList
        titrationsetup.titrationParameter.model = dm.titrationList
        if (!titrationsetup.titrantParam.visible && !titrationsetup.titrationParam.visible) {
            titrationsetup.image6.x = 54
            titrationsetup.titrantParametersBtn.color = "#8f8f8f"
            titrationsetup.titrantParam.visible = true
        }
        var parameter = titrationsetup.parameter
        titrationsetup.titrantScroll.visible = !(parameter.contentHeight - parameter.height < 0)
    }

    // Neither the graph nor the point table on screen. The graph's image and the
    // curve points go too: they belong to a cycle that is no longer selected. The
    // standardisation table calls it too.
    function hideCycleViews() {
        graphForStandardardization.visible = false
        tabbutton.color = "#aeb3b4"
        tabdatainfo.visible = false
        downArrow.visible = false
        dm.resetPoints()
        graphForStandardardization.imageFromCycle.source = ""
    }

    // A log row was toggled (expanded or collapsed) at `index`.
    function updateTableDesign(index) {
        var logs = dm.titrationLogList
        var log = logs[index]
        takeRecords(log)
        for (var i = 0; i < logs.length; ++i) {
            if (i !== index)
                logs[i].isitemSelected = false
        }
        for (var j = 0; j < logs.length; ++j) {
            var unit = logs[j].titrationSetupModel.displayUnits === "pH" ? "pH" : "mV"
            var cycles = logs[j].titrationcycles
            for (var k = 0; k < cycles.length; ++k) {
                cycles[k].isSelected = false
                cycles[k].displayUnit = unit
            }
        }
        hideCycleViews()
        dm.currentIndex = -1
        requestTitrationRows(log, titration_unitValueJson())
        requestTitrantRows(log, titrant_unitValueJson())
        tabdatainfo.text2 = log.titrationSetupModel.displayUnits
        showSetupPaneRows()
        if (log.isitemSelected === false) {
            titrationsetup.titrantParam.visible = false
            titrationsetup.titrationParam.visible = false
            titrationsetup.titrantScroll.visible = false
            titrationsetup.titrationScroll.visible = false
            hideCycleViews()
        }
    }

    // A cycle row was clicked: the cycle at `cycleIndex` of the log shown in row
    // `rowIndex`. The row is the one that holds the cycle, also in a searched list.
    function cycleClicked(rowIndex, cycleIndex) {
        var logs = dm.titrationLogList
        for (var i = 0; i < logs.length; ++i) {
            var others = logs[i].titrationcycles
            for (var j = 0; j < others.length; ++j)
                others[j].isSelected = false
            logs[i].isitemSelected = false
        }
        listview123.currentIndex = rowIndex
        listviewSubitem.currentIndex = cycleIndex
        var log = logs[rowIndex]
        var cycles = log.titrationcycles
        for (var k = 0; k < cycles.length; ++k)
            cycles[k].isSelected = false
        var cycle = cycles[cycleIndex]
        cycle.isSelected = true
        tabdatainfo.text2 = cycle.displayUnit
        log.isitemSelected = true
        dm.currentIndex = cycleIndex
        downArrow.visible = true
        dm.showCycleCurve(cycle)
        graphForStandardardization.imageFromCycle.source = imageSource(dm.cycleImageByteArray(dm.cycleImageBytes(cycle)))
        if (graphForStandardardization.visible === false && tabdatainfo.visible === false) {
            graphForStandardardization.visible = true
            downArrow.x = 1075
            graphButton.color = "#8f8f8f"
            tabbutton.color = "#aeb3b4"
        }
        // The panes show this log's values with this log's units.
        takeRecords(log)
        requestTitrationRows(log, titration_unitValueJson())
        requestTitrantRows(log, titrant_unitValueJson())
        showSetupPaneRows()
    }

    // The data service gives a data URL without data for a cycle without an
    // accepted image: no source then, rather than an image that cannot be decoded.
    // The standardisation table shows its cycles' images through it too.
    function imageSource(dataUrl) {
        return dataUrl.indexOf(",") === dataUrl.length - 1 ? "" : dataUrl
    }

    // Unit maps of the log selected last.
    function titration_unitValueJson() {
        return Units.titrationMap(electrodeValues, titrantValues, titrationValues)
    }

    function titrant_unitValueJson() {
        return Units.titrantMap(titrantValues)
    }

    // Hour:minute:second AM/PM without leading zeros; midnight and noon show 12.
    function getFormattedTime(date) {
        var hour = date.getHours()
        var suffix = hour > 11 ? "PM" : "AM"
        var shownHour = hour > 11 ? hour - 12 : hour
        if (shownHour === 0)
            shownHour = 12
        return shownHour + ":" + date.getMinutes() + ":" + date.getSeconds() + " " + suffix
    }

    function createObjectForPdfTitrant() {
        return "YOYO"
    }

    function createObjectForPdfTitration() {
        return "YOYO"
    }

    function getFormattedDate(date) {
        return (date.getMonth() + 1) + "/" + date.getDate() + "/" + date.getFullYear()
    }

    // Log kind switching. Each tab function sets `mode` before it restores the
    // kind's full list: the data service signals the list from inside the reset,
    // and the list handler binds the kind's table and stores its count only
    // while `mode` names the kind. The other kinds' tables are emptied, so that
    // one table at most is bound to a record list.

    // Empties the tables of every kind but the one named `kindMode`.
    function emptyOtherTables(kindMode) {
        for (var i = 0; i < kinds.length; ++i) {
            if (kinds[i].mode !== kindMode)
                kinds[i].view().model = 0
        }
    }

    // Binds the kind's table to its restored list, unless the reset's list
    // signal has just done so.
    function bindOwnTable(kindMode) {
        var kind = kindOf(kindMode)
        if (!kind.view().model)
            rebind(kind)
    }

    function chooseTab(kindMode) {
        for (var i = 0; i < kinds.length; ++i)
            kinds[i].tab.color = kinds[i].mode === kindMode ? "#8f8f8f" : "#aeb3b4"
    }

    function setKindIndex(index) {
        exportIndex = index
        printIndex = index
    }

    // The setup pane shows the emptied parameter lists.
    function rebindSetupPane() {
        titrationsetup.titrantParameter.model = dm.titrantList
        titrationsetup.titrationParameter.model = dm.titrationList
    }

    // The setup pane's titrant tab marked with the titrant page under it, so that
    // the tab and the rows agree whichever page another kind left open; its scroll
    // bars hidden.
    function markSetupTitrantTab() {
        titrationsetup.showTitrantPage()
        titrationsetup.titrantScroll.visible = false
        titrationsetup.titrationScroll.visible = false
    }

    // The kinds with a curve: their view buttons while they have logs, else the no-logs pane.
    function viewButtonsByCount(count) {
        graphButton.visible = count !== 0
        tabbutton.visible = count !== 0
        noLog.visible = count === 0
    }

    function titrationClickedCode() {
        mode = "Titration"
        dm.resetPoints()
        callNow("resetTitrationLog")
        emptyOtherTables("Titration")
        bindOwnTable("Titration")
        dm.resetParameters()
        tabdatainfo.visible = false
        rebindSetupPane()
        titrationloglistview.visible = true
        graphrectangleTitration.visible = true
        setKindIndex(0)
        titrantparameters.setuprect.visible = false
        chooseTab("Titration")
        mkaLog.visible = false
        image5.x = 44
        standLog.visible = false
        methodRectangle.visible = false
        methodRect.visible = false
        methodlog.visible = false
        tablerectangle.visible = true
        titrationscrollview.visible = true
        rectangle1.visible = true
        graphButton.visible = true
        tabbutton.visible = true
        titrationsetup.visible = true
        titrantparameters.visible = false
        standRoundRect.visible = false
        titrantParametersBtn.visible = false
        roundRect.visible = true
        setupaparameters.visible = true
        searchIdle()
        // These two kinds also give the prompt its text anew, in the language chosen last.
        textInput.text = qsTr("Search") + ls.translatedText
        graphrectangle.visible = false
        graphForStandardardization.visible = false
        tabbutton.color = "#aeb3b4"
        graphButton.color = "#aeb3b4"
        downArrow.visible = false
        callog.visible = false
        measureLog.visible = false
        markSetupTitrantTab()
        scrollBarTitration.visible = false
        scrollBarTitrant.visible = false
        nodata.visible = false
        viewButtonsByCount(dm.dataCount)
        mkaAdditionTabDataInfo.visible = false
    }

    function titrantClickedCode() {
        mode = "Standardization"
        callNow("resetStandardizationLog")
        dm.resetPoints()
        emptyOtherTables("Standardization")
        mkaLog.visible = false
        bindOwnTable("Standardization")
        dm.resetParameters()
        titrantparameters.visible = true
        titrantparameters.listviewTitrantParameters.model = dm.titrantList
        exportIndex = 1
        titrantparameters.setuprect.visible = true
        printIndex = 1
        chooseTab("Standardization")
        graphrectangleTitration.visible = true
        standLog.visible = true
        methodRect.visible = false
        methodlog.visible = false
        rectangle1.visible = false
        standRoundRect.visible = true
        titrantParametersBtn.visible = true
        titrationsetup.visible = false
        titrationloglistview.visible = false
        methodRectangle.visible = false
        graphButton.visible = true
        tabbutton.visible = true
        titrationscrollview.visible = false
        tabdatainfo.visible = false
        tabbutton.color = "#aeb3b4"
        graphButton.color = "#aeb3b4"
        downArrow.visible = false
        graphrectangle.visible = false
        graphForStandardardization.visible = false
        callog.visible = false
        measureLog.visible = false
        scrollBarTitration.visible = false
        scrollBarTitrant.visible = false
        searchIdle()
        nodata.visible = false
        viewButtonsByCount(dm.standDataCount)
        mkaAdditionTabDataInfo.visible = false
    }

    function mkaClickedCode() {
        mode = "MKA"
        dm.resetPoints()
        dm.resetParameters()
        callNow("resetMKALog")
        emptyOtherTables("MKA")
        bindOwnTable("MKA")
        tabdatainfo.visible = false
        rebindSetupPane()
        titrationloglistview.visible = true
        graphrectangleTitration.visible = true
        setKindIndex(5)
        titrantparameters.setuprect.visible = false
        chooseTab("MKA")
        mkaLog.visible = true
        standLog.visible = false
        methodRectangle.visible = false
        methodRect.visible = false
        methodlog.visible = false
        tablerectangle.visible = false
        titrationscrollview.visible = false
        rectangle1.visible = false
        graphButton.visible = true
        tabbutton.visible = true
        titrationsetup.visible = true
        titrantparameters.visible = false
        standRoundRect.visible = false
        titrantParametersBtn.visible = false
        roundRect.visible = true
        setupaparameters.visible = true
        searchIdle()
        // These two kinds also give the prompt its text anew, in the language chosen last.
        textInput.text = qsTr("Search") + ls.translatedText
        graphrectangle.visible = false
        graphForStandardardization.visible = false
        tabbutton.color = "#aeb3b4"
        graphButton.color = "#aeb3b4"
        downArrow.visible = false
        callog.visible = false
        measureLog.visible = false
        markSetupTitrantTab()
        scrollBarTitration.visible = false
        scrollBarTitrant.visible = false
        nodata.visible = false
        viewButtonsByCount(dm.mkaCount)
        mkaAdditionTabDataInfo.visible = false
    }

    function calibrationClickedCode() {
        mode = "Calibration"
        callNow("resetCalibrationLog")
        emptyOtherTables("Calibration")
        bindOwnTable("Calibration")
        mkaLog.visible = false
        setKindIndex(2)
        titrantparameters.setuprect.visible = false
        chooseTab("Calibration")
        standLog.visible = false
        titrationloglistview.visible = false
        methodRectangle.visible = false
        graphButton.visible = false
        tabbutton.visible = false
        titrationscrollview.visible = false
        titrantparameters.visible = false
        methodlog.visible = false
        tablerectangle.visible = false
        graphrectangle.visible = false
        graphForStandardardization.visible = false
        tabdatainfo.visible = false
        methodRect.visible = false
        callog.visible = true
        graphrectangleTitration.visible = false
        setupaparameters.visible = false
        roundRect.visible = false
        titrantParametersBtn.visible = false
        standRoundRect.visible = false
        titrationsetup.visible = false
        measureLog.visible = false
        scrollBarTitration.visible = false
        scrollBarTitrant.visible = false
        searchIdle()
        nodata.visible = false
        noLog.visible = dm.calDataCount === 0
        mkaAdditionTabDataInfo.visible = false
    }

    function measurementClickedCode() {
        mode = "Measurement"
        callNow("resetMeasurementLog")
        emptyOtherTables("Measurement")
        bindOwnTable("Measurement")
        mkaLog.visible = false
        scrollBarTitration.visible = false
        scrollBarTitrant.visible = false
        titrantparameters.setuprect.visible = false
        graphrectangle.visible = false
        graphrectangleTitration.visible = false
        tabdatainfo.visible = false
        titrationsetup.visible = false
        roundRect.visible = false
        standRoundRect.visible = false
        setupaparameters.visible = false
        titrantParametersBtn.visible = false
        setKindIndex(3)
        chooseTab("Measurement")
        standLog.visible = false
        methodRectangle.visible = false
        methodRect.visible = false
        methodlog.visible = false
        rectangle1.visible = false
        titrationloglistview.visible = false
        graphButton.visible = false
        tabbutton.visible = false
        downArrow.visible = false
        graphForStandardardization.visible = false
        titrantparameters.visible = false
        callog.visible = false
        measureLog.visible = true
        titrationscrollview.visible = false
        searchIdle()
        nodata.visible = false
        noLog.visible = dm.measureDataCount === 0
        mkaAdditionTabDataInfo.visible = false
    }

    function methodClickedCode() {
        mode = "Methods"
        callNow("resetMethodLog")
        emptyOtherTables("Methods")
        bindOwnTable("Methods")
        mkaLog.visible = false
        dm.resetParameters()
        methodlog.shownMethod = null
        electrodeList.model = dm.electrodeList
        titrantList.model = dm.titrantList
        titrationlist.model = dm.titrationList
        titrantparameters.setuprect.visible = false
        setKindIndex(4)
        methodImage.x = 676
        methodRect.visible = true
        methodRect.width = 812
        resetmethodBtn()
        rectangle1.visible = false
        downArrow.visible = false
        chooseTab("Methods")
        setupaparameters.visible = false
        // The titration kind's parameter pane lies under the method panes.
        titrationsetup.visible = false
        standLog.visible = false
        methodlog.visible = true
        methodRectangle.visible = true
        titrationloglistview.visible = false
        graphButton.visible = false
        tabbutton.visible = false
        tablerectangle.visible = false
        scrollBarTitration.insetHt = 500
        scrollBarTitration.vbFrameinsetHt = 500
        scrollBarTitrant.insetHt = 493
        scrollBarTitrant.vbFrameinsetHt = 493
        graphrectangle.visible = false
        titrantparameters.visible = false
        graphForStandardardization.visible = false
        tabdatainfo.visible = false
        callog.visible = false
        measureLog.visible = false
        searchIdle()
        nodata.visible = false
        methodRectangle.visible = dm.methodDataCount !== 0
        noLog.visible = dm.methodDataCount === 0
        mkaAdditionTabDataInfo.visible = false
    }

    // Search field.

    // The search field's idle prompt; a text typed and not submitted is dropped.
    function searchIdle() {
        searchRectangle.visible = true
        textInput.visible = true
        textInput.focus = false
        textInputSearchValue.visible = false
        searchsmall.visible = false
        resetbtn.visible = false
        searchIcon.visible = true
    }

    // Has the data service narrow the selected kind's list; its list signal rebinds the
    // view and shows the number of matches.
    function searchinDataLog(searchText) {
        var kind = kindOf(mode)
        if (!kind)
            return
        callNow(kind.search, searchText)
        resetbtn.visible = true
        searchIcon.visible = false
        if (kind.mode === "Methods")
            textinSearch.focus = false
    }

    function resetDataLog() {
        var kind = kindOf(mode)
        if (kind)
            callNow(kind.reset)
    }

    function startSearch() {
        if (textInputSearchValue.text.length >= 1) {
            searchinDataLog(textInputSearchValue.text)
            textInputSearchValue.focus = false
        }
    }

    // Set while a popup of the menu bar (the manual address or the language screen) stands in
    // the browser's place: it shows the browser again as it was, in the kind, with the search,
    // the rows and the view the user left. Any other showing opens a set afresh.
    property bool returning: false

    // Back from the menu bar's popups, perhaps in another language: the texts that handlers made
    // (the search prompt, the parameter panes' rows, the method panes' too) are made again in
    // the language in force; what the browser shows stays as it was, on the same pane page.
    function showInLanguage() {
        textInput.text = qsTr("Search") + ls.translatedText
        if (mode === "Methods") {
            if (methodlog.shownMethod) {
                methodlog.showMethodRows(methodlog.shownMethod)
                if (methodelectrode === "titration")
                    showTitrationPane()
                else if (methodelectrode === "titrant")
                    showTitrantPane()
            }
            return
        }
        if (titrationRowsRequest && dm.titrationList.length > 0) {
            requestTitrationRows(titrationRowsRequest.log, titrationRowsRequest.units)
            titrationsetup.titrationParameter.model = dm.titrationList
        }
        if (titrantRowsRequest && dm.titrantList.length > 0) {
            requestTitrantRows(titrantRowsRequest.log, titrantRowsRequest.units)
            titrationsetup.titrantParameter.model = dm.titrantList
            titrantparameters.listviewTitrantParameters.model = dm.titrantList
        }
    }

    onVisibleChanged: {
        if (!visible)
            return
        if (returning) {
            returning = false
            showInLanguage()
            return
        }
        textInput.text = qsTr("Search") + ls.translatedText
        titrationClickedCode()
    }

    Connections {
        target: dm
        function onTitrationUpdated() { datalog.kindRowAdded("Titration") }
        function onStandUpdated() { datalog.kindRowAdded("Standardization") }
        function onMkaUpdated() { datalog.kindRowAdded("MKA") }
        function onCalUpdated() { datalog.kindRowAdded("Calibration") }
        function onMeasureUpdated() { datalog.kindRowAdded("Measurement") }
        function onMethodUpdated() { datalog.kindRowAdded("Methods") }
        function onTitrationListChanged() { datalog.kindListChanged("Titration") }
        function onStandListChanged() { datalog.kindListChanged("Standardization") }
        function onMkaListChanged() { datalog.kindListChanged("MKA") }
        function onCalListChanged() { datalog.kindListChanged("Calibration") }
        function onMeasureListChanged() { datalog.kindListChanged("Measurement") }
        function onMethodListChanged() { datalog.kindListChanged("Methods") }
    }

    FontLoader {
        id: robotoRegular
        source: "./assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    FontLoader {
        id: robotoLight
        source: "./assets/Fonts/roboto.light.ttf"
    }

    // Header: the title, the opened set, the count of the selected kind, the titrator.

    // The title and the set's line stand on the middles of their boxes: a Chinese,
    // Japanese or Korean line is taller than a Latin one and would otherwise reach
    // into the line below.
    Text {
        id: datalogs
        objectName: "datalogs"
        x: 24
        y: 78
        width: 200
        height: 41
        text: qsTr("Data Logs") + ls.translatedText
        color: "#1f2d36"
        font.family: robotoLight.name
        font.weight: Font.Light
        font.pixelSize: 35
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: historyfile
        objectName: "historyfile"
        x: 26
        y: 120
        width: 600
        height: 22
        text: datalog.dbFileName
        textFormat: Text.PlainText
        color: "#1f2d36"
        font.family: robotoRegular.name
        font.pixelSize: 19
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: datacount
        objectName: "datacount"
        x: 26
        y: 141
        height: 16
        text: qsTr("Data Count") + ls.translatedText + ":"
        color: "#000000"
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 13
        verticalAlignment: Text.AlignVCenter
    }

    Text {
        id: dataCountValue
        objectName: "dataCountValue"
        x: datacount.x + datacount.width
        y: 141
        width: 73
        height: 16
        text: dm[datalog.kindOf(datalog.mode).count]
        color: "#000000"
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Image {
        id: centerImage
        objectName: "centerImage"
        x: 680
        y: 42
        width: 79
        height: 79
        source: datalog.connectionStatus ? "./assets/Lanthor_Titrator_OK.png"
                                         : "./assets/Lanthor_Titrator_NotConnected.png"
    }

    Text {
        id: text16
        objectName: "text16"
        x: 659
        y: 128
        width: 122
        height: 22
        text: datalog.titratorName
        textFormat: Text.PlainText
        color: "#1f2d36"
        font.family: robotoRegular.name
        font.pixelSize: 19
        horizontalAlignment: Text.AlignHCenter
    }

    // Search field: idle (the "Search" placeholder), entry, filtered.

    Rectangle {
        id: searchRectangle
        objectName: "searchRectangle"
        x: 1037
        y: 53
        width: 306
        height: 40
        radius: 6
        color: "#eceeee"

        TextInput {
            id: textInput
            objectName: "textInput"
            x: 27
            y: 0
            width: 236
            height: 40
            text: qsTr("Search") + ls.translatedText
            color: "#2EA2EC"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 15
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            onFocusChanged: {
                if (focus && text === qsTr("Search") + ls.translatedText) {
                    visible = false
                    searchsmall.visible = true
                    textInputSearchValue.visible = true
                    textInputSearchValue.text = ""
                    textInputSearchValue.forceActiveFocus()
                }
            }
            onTextChanged: {
                if (!focus && text !== qsTr("Search") + ls.translatedText) {
                    text = qsTr("Search") + ls.translatedText
                    focus = false
                }
            }
        }

        TextInput {
            id: textInputSearchValue
            objectName: "textInputSearchValue"
            x: 27
            y: 22
            width: 236
            height: 15
            text: ""
            visible: false
            clip: true
            color: "#2EA2EC"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 15
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            onEditingFinished: focus = false
            Keys.onReturnPressed: datalog.startSearch()
        }

        Label {
            id: searchsmall
            objectName: "searchsmall"
            x: 27
            y: 6
            width: 37
            height: 10
            text: qsTr("Search") + ls.translatedText
            visible: false
            color: "#958f8f"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 12
            horizontalAlignment: Text.AlignLeft
        }
    }

    Image {
        id: searchIcon
        objectName: "searchIcon"
        x: 1311
        y: 62
        width: 21
        height: 23
        source: "./assets/Images/QX_Search_Icon.png"

        MouseArea {
            anchors.fill: parent
            onClicked: datalog.startSearch()
        }
    }

    Image {
        id: resetbtn
        objectName: "resetbtn"
        x: 1311
        y: 62
        width: 21
        height: 23
        visible: false
        source: "./assets/Images/closeicon.png"

        MouseArea {
            anchors.fill: parent
            onClicked: {
                datalog.resetDataLog()
                datalog.searchIdle()
            }
        }
    }

    // Toolbar: Export, Print, and the Graph and Tabular Data views over the graph area.

    Rectangle {
        id: button1
        objectName: "exportButton"
        x: 1037
        y: 99
        width: 150
        height: 40
        radius: 6
        color: "#eceeee"

        Image {
            x: 20
            width: 34
            height: 40
            source: "assets/Images/MenuBar/NavBar_ExportReport_NotSelected.png"
        }

        Text {
            x: 60
            width: 84
            height: 40
            text: qsTr("Export") + ls.translatedText
            color: "#344550"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 19
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: button1.color = "#d4d6d6"
            onExited: button1.color = "#eceeee"
            onClicked: {
                if (datalog.showWarning()) {
                    warningPopup.display(qsTranslate("ExportDataLogPopUp", "Warning") + ls.translatedText,
                                         qsTranslate("ExportDataLogPopUp", "There are no logs to export") + ls.translatedText)
                    return
                }
                datalog.typeExport = 1
                graphForStandardardization.visible = false
                exportDataLogPopUp.visible = true
                exportDataLogPopUp.dateRangeRectangle = false
            }
        }
    }

    Rectangle {
        id: printButton
        objectName: "printButton"
        x: 1193
        y: 99
        width: 150
        height: 40
        radius: 6
        color: "#eceeee"
        enabled: datalog.exportIndex !== 4

        Image {
            x: 20
            y: 3
            width: 28
            height: 34
            source: "assets/Icons_Buttons/Button_Icon_Print.png"
        }

        Text {
            x: 60
            width: 84
            height: 40
            text: qsTr("Print") + ls.translatedText
            color: "#344550"
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 19
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: printButton.color = "#d4d6d6"
            onExited: printButton.color = "#eceeee"
            onClicked: {
                if (datalog.showWarning()) {
                    warningPopup.display(qsTranslate("PrintLogScreen", "Warning") + ls.translatedText,
                                         qsTranslate("PrintLogScreen", "There are no logs to print") + ls.translatedText)
                    return
                }
                datalog.typeExport = 2
                graphForStandardardization.visible = false
                printLogScreen.visible = true
                printLogScreen.dateRangeRectangle = false
            }
        }
    }

    Rectangle {
        id: graphButton
        objectName: "graphButton"
        x: 1037
        y: 165
        width: 110
        height: 35
        radius: 6
        color: "#aeb3b4"

        Text {
            anchors.fill: parent
            text: qsTr("Graph") + ls.translatedText
            color: "#ffffff"
            font.family: robotoRegular.name
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: graphButton.color = "#8f8f8f"
            onExited: graphButton.color = datalog.mode1 === "Graph" ? "#8f8f8f" : "#aeb3b4"
            onClicked: {
                datalog.mode1 = "Graph"
                downArrow.x = 1075
                downArrow.visible = true
                graphButton.color = "#8f8f8f"
                tabbutton.color = "#aeb3b4"
                tabdatainfo.visible = false
                graphForStandardardization.visible = true
                if (datalog.exportIndex === 5)
                    nodata.visible = true
            }
        }
    }

    Rectangle {
        id: tabbutton
        objectName: "tabbutton"
        x: 1150
        y: 165
        width: 110
        height: 35
        radius: 6
        color: "#aeb3b4"

        Text {
            anchors.fill: parent
            text: qsTr("Tabular Data") + ls.translatedText
            color: "#ffffff"
            font.family: robotoRegular.name
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onEntered: tabbutton.color = "#8f8f8f"
            onExited: tabbutton.color = datalog.mode1 === "Tabular Data" ? "#8f8f8f" : "#aeb3b4"
            onClicked: {
                datalog.mode1 = "Tabular Data"
                downArrow.x = 1187
                downArrow.visible = true
                tabbutton.color = "#8f8f8f"
                graphButton.color = "#aeb3b4"
                if (datalog.exportIndex === 0 || datalog.exportIndex === 1) {
                    mkaAdditionTabDataInfo.visible = false
                    datalog.showCurveTable()
                } else if (datalog.exportIndex === 5) {
                    tabdatainfo.visible = false
                    mkaAdditionTabDataInfo.visible = true
                    nodata.visible = false
                }
                graphForStandardardization.visible = false
            }
        }
    }

    Rectangle {
        id: graphrectangle
        objectName: "graphrectangle"
        x: 1037
        y: 195
        width: 306
        height: 234
        color: "#eff0f0"
    }

    Rectangle {
        id: graphrectangleTitration
        objectName: "graphrectangleTitration"
        x: 1037
        y: 195
        width: 306
        height: 234
        color: "#eff0f0"

        TitrationTabDataScreen {
            id: tabdatainfo
            objectName: "tabdatainfo"
            y: 32
            visible: false
            onVisibleChanged: {
                if (!visible)
                    tabbutton.color = "#aeb3b4"
            }
        }

        MKAAdditionTable {
            id: mkaAdditionTabDataInfo
            objectName: "mkaAdditionTabDataInfo"
            y: 32
            width: 306
            height: 202
            visible: false
        }
    }

    // Headings of the parameter pane: only the top corners are rounded.

    Rectangle {
        id: roundRect
        objectName: "roundRect"
        x: 1037
        y: 441
        width: 140
        height: 32
        radius: 6
        color: "#8f8f8f"

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color

            Text {
                id: setupaparameters
                x: 18
                y: -17
                text: qsTr("Setup Parameters") + ls.translatedText
                color: "#ffffff"
                font.family: robotoRegular.name
                font.pixelSize: 13
            }
        }
    }

    Rectangle {
        id: standRoundRect
        objectName: "standRoundRect"
        x: 1037
        y: 441
        width: 140
        height: 32
        radius: 6
        color: "#8f8f8f"
        visible: false

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color

            Text {
                id: titrantParametersBtn
                x: 18
                y: -17
                text: qsTr("Titrant Parameters") + ls.translatedText
                color: "#ffffff"
                font.family: robotoRegular.name
                font.pixelSize: 13
            }
        }
    }

    SetupParameters {
        id: titrationsetup
        objectName: "titrationsetup"
        x: 1037
        y: 476
        visible: false
    }

    // Kind tabs.

    Rectangle {
        id: titrationBtn
        objectName: "titrationBtn"
        x: 26
        y: 165
        width: 124
        height: 35
        radius: 6
        color: enabled ? "#8f8f8f" : "#aeb3b4"

        KindTabText { text: qsTr("Titration") + ls.translatedText; font.family: robotoRegular.name }
        KindTabArea { kind: "Titration"; tab: titrationBtn; browser: datalog }
    }

    Rectangle {
        id: standardizationBtn
        objectName: "standardizationBtn"
        x: 153
        y: 165
        width: 124
        height: 35
        radius: 6
        color: "#aeb3b4"

        KindTabText { text: qsTr("Standardization") + ls.translatedText; font.family: robotoRegular.name }
        KindTabArea { kind: "Standardization"; tab: standardizationBtn; browser: datalog }
    }

    Rectangle {
        id: mkaBtn
        objectName: "mkaBtn"
        x: 280
        y: 165
        width: 124
        height: 35
        radius: 6
        color: "#aeb3b4"

        KindTabText { text: qsTr("MKA") + ls.translatedText; font.family: robotoRegular.name }
        KindTabArea { kind: "MKA"; tab: mkaBtn; browser: datalog }
    }

    Rectangle {
        id: calibrationBtn
        objectName: "calibrationBtn"
        x: 407
        y: 165
        width: 124
        height: 35
        radius: 6
        color: "#aeb3b4"

        KindTabText { text: qsTr("Calibration") + ls.translatedText; font.family: robotoRegular.name }
        KindTabArea { kind: "Calibration"; tab: calibrationBtn; browser: datalog }
    }

    Rectangle {
        id: measurementBtn
        objectName: "measurementBtn"
        x: 534
        y: 165
        width: 124
        height: 35
        radius: 6
        color: "#aeb3b4"

        KindTabText { text: qsTr("Measurement") + ls.translatedText; font.family: robotoRegular.name }
        KindTabArea { kind: "Measurement"; tab: measurementBtn; browser: datalog }
    }

    Rectangle {
        id: methodsBtn
        objectName: "methodsBtn"
        x: 661
        y: 165
        width: 120
        height: 35
        radius: 6
        color: "#aeb3b4"

        KindTabText { text: qsTr("Methods") + ls.translatedText; font.family: robotoRegular.name }
        KindTabArea { kind: "Methods"; tab: methodsBtn; browser: datalog }
    }

    // A title of the titration table's header: Roboto Medium, centred in its width.
    component HeaderTitle: Text {
        y: 28
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
    }

    component KindTabText: Text {
        x: 0
        y: 7
        width: 120
        height: 16
        color: "#ffffff"
        font.pixelSize: 13
        renderType: Text.NativeRendering
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    component KindTabArea: MouseArea {
        property string kind
        property Item tab
        property Item browser
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            browser.mode = kind
            browser.buttonOnClickCode()
        }
        onEntered: tab.color = "#8f8f8f"
        onExited: tab.color = browser.mode === kind ? "#8f8f8f" : "#aeb3b4"
    }

    // Method header row and parameter panes (electrode, titration, titrant).

    Rectangle {
        id: methodRect
        objectName: "methodRect"
        x: 26
        y: 195
        width: 1000
        height: 50
        color: "#e8e8e8"
        visible: false

        Image {
            id: methodImage
            x: 63
            y: 0
            width: 36
            height: 12
            source: "assets/Images/slImage (2).png"
        }

        MethodTitle { id: mNo; x: 70; y: 17; width: 67; text: "#"; font.family: robotoMedium.name }
        MethodTitle { id: mName; x: 160; y: 17; width: 140; text: qsTr("Method Name") + ls.translatedText; font.family: robotoMedium.name }
        MethodTitle {
            id: mCDate
            x: 350
            y: 19
            width: 140
            font.family: robotoMedium.name
            text: qsTr("Method Created Date") + ls.translatedText + "/" + qsTr("Time") + ls.translatedText
        }
        MethodTitle {
            id: mUDate
            x: 600
            y: 19
            width: 150
            font.family: robotoMedium.name
            text: qsTr("Method Updated Date") + ls.translatedText + "/" + qsTr("Time") + ls.translatedText
        }
    }

    component MethodTitle: Text {
        color: "#000000"
        font.weight: Font.Medium
        font.pixelSize: 13
        horizontalAlignment: Text.AlignHCenter
    }

    // The headings of the method panes and their separators, as the rows draw them.
    FontMetrics {
        id: paneHeadingMetrics
        font.family: robotoRegular.name
        font.pixelSize: 13
    }

    FontMetrics {
        id: paneSeparatorMetrics
        font.family: robotoMedium.name
        font.weight: Font.Medium
        font.pixelSize: 13
    }

    // Where the separators of a pane's rows start, so that their colons stand in one column:
    // at x 175 while every heading (from x 41) ends two blanks before its colon; otherwise two
    // blanks after the widest heading of the pane.
    function paneSeparatorX(rows, separator) {
        // Read here so that the column follows the fonts once they are loaded.
        if (!paneHeadingMetrics.font.family || !paneSeparatorMetrics.font.family)
            return 175
        var lead = paneSeparatorMetrics.advanceWidth(separator.substring(0, separator.indexOf(":")))
        var widest = 0
        for (var i = 0; rows && i < rows.length; ++i)
            widest = Math.max(widest, paneHeadingMetrics.advanceWidth(rows[i].heading))
        var colon = 41 + Math.ceil(widest) + Math.ceil(paneHeadingMetrics.advanceWidth("  "))
        return Math.max(175, colon - Math.floor(lead))
    }

    // One row of a parameter pane: the label and, after `separator`, the value. The
    // separator starts at `separatorX`, the same for every row of the pane; a value wider
    // than what is left of the pane before its scroll bar (a long name) goes on to further
    // lines in its own column, and the row grows.
    component PaneRow: Rectangle {
        property string heading
        property string separator
        property real separatorX: 175
        property string value
        property string regularFamily
        property string mediumFamily
        width: 493
        height: Math.max(20, valueText.height)
        color: "#eff0f0"

        Text {
            id: headingText
            objectName: "paneHeading"
            x: 41
            height: 20
            text: heading
            textFormat: Text.PlainText
            color: "#000000"
            font.family: regularFamily
            font.pixelSize: 13
            verticalAlignment: Text.AlignVCenter
        }

        Text {
            id: separatorText
            objectName: "paneSeparator"
            x: separatorX
            height: 20
            text: separator
            color: "#000000"
            font.family: mediumFamily
            font.weight: Font.Medium
            font.pixelSize: 13
            verticalAlignment: Text.AlignVCenter
        }

        TextMetrics {
            id: separatorMetrics
            font: separatorText.font
            text: separator
        }

        Text {
            id: valueText
            objectName: "paneValue"
            x: separatorText.x + Math.ceil(separatorMetrics.advanceWidth)
            width: Math.max(40, 445 - x)
            height: lineCount > 1 ? implicitHeight : 20
            topPadding: 2
            bottomPadding: 2
            text: value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#000000"
            font.family: mediumFamily
            font.weight: Font.Medium
            font.pixelSize: 13
            verticalAlignment: Text.AlignVCenter
        }
    }

    // A pane button: a rounded rectangle and a flat strip with the caption,
    // both in one colour.
    component PaneButtonStrip: Rectangle {
        property alias caption: captionText.text
        property alias captionX: captionText.x
        property alias captionFamily: captionText.font.family
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 6

        Text {
            id: captionText
            y: -17
            color: "#ffffff"
            font.pixelSize: 13
        }
    }

    function paneButtonsColour(pane) {
        electRoundRect.color = electButton.color = pane === "electrode" ? "#8f8f8f" : "#aeb3b4"
        titrationRoundRect.color = titrationButton.color = pane === "titration" ? "#8f8f8f" : "#aeb3b4"
        titrantRoundRect.color = titrantButton.color = pane === "titrant" ? "#8f8f8f" : "#aeb3b4"
    }

    function paneHover(pane, inside) {
        var colour = inside || methodelectrode === pane ? "#8f8f8f" : "#aeb3b4"
        if (pane === "electrode")
            electRoundRect.color = electButton.color = colour
        else if (pane === "titration")
            titrationRoundRect.color = titrationButton.color = colour
        else
            titrantRoundRect.color = titrantButton.color = colour
    }

    function showElectrodePane() {
        methodelectrode = "electrode"
        image51.x = 59
        electrodeRectangle.visible = true
        titraionRectangle.visible = false
        scrollBarTitration.visible = false
        titrantRectangle.visible = false
        scrollBarTitrant.visible = false
        paneButtonsColour("electrode")
    }

    function showTitrationPane() {
        image51.x = 217
        methodelectrode = "titration"
        titraionRectangle.visible = true
        electrodeRectangle.visible = false
        titrantRectangle.visible = false
        scrollBarTitration.visible = titrationSB.contentHeight >= titrationSB.height
        scrollBarTitrant.visible = false
        paneButtonsColour("titration")
    }

    function showTitrantPane() {
        image51.x = 375
        methodelectrode = "titrant"
        titrantRectangle.visible = true
        electrodeRectangle.visible = false
        titraionRectangle.visible = false
        scrollBarTitration.visible = false
        scrollBarTitrant.visible = titrantSB.contentHeight >= titrantSB.height
        paneButtonsColour("titrant")
    }

    Rectangle {
        id: methodRectangle
        objectName: "methodRectangle"
        x: 872
        y: 165
        width: 472
        height: 515
        color: "#eff0f0"
        visible: false

        Rectangle {
            id: electRoundRect
            objectName: "electRoundRect"
            width: 155
            height: 32
            radius: 6
            color: "#8f8f8f"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: datalog.showElectrodePane()
                onEntered: datalog.paneHover("electrode", true)
                onExited: datalog.paneHover("electrode", false)
            }
            PaneButtonStrip {
                id: electButton
                color: "#8f8f8f"
                caption: qsTr("Electrode") + ls.translatedText
                captionX: 51
                captionFamily: robotoRegular.name
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: datalog.showElectrodePane()
                    onEntered: datalog.paneHover("electrode", true)
                    onExited: datalog.paneHover("electrode", false)
                }
            }
        }

        Rectangle {
            id: titrationRoundRect
            objectName: "titrationRoundRect"
            x: 158
            width: 155
            height: 32
            radius: 6
            color: "#aeb3b4"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: datalog.showTitrationPane()
                onEntered: datalog.paneHover("titration", true)
                onExited: datalog.paneHover("titration", false)
            }
            PaneButtonStrip {
                id: titrationButton
                color: "#aeb3b4"
                caption: qsTr("Titration") + ls.translatedText
                captionX: 54
                captionFamily: robotoRegular.name
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: datalog.showTitrationPane()
                    onEntered: datalog.paneHover("titration", true)
                    onExited: datalog.paneHover("titration", false)
                }
            }
        }

        Rectangle {
            id: titrantRoundRect
            objectName: "titrantRoundRect"
            x: 316
            width: 155
            height: 32
            radius: 6
            color: "#aeb3b4"
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onClicked: datalog.showTitrantPane()
                onEntered: datalog.paneHover("titrant", true)
                onExited: datalog.paneHover("titrant", false)
            }
            PaneButtonStrip {
                id: titrantButton
                color: "#aeb3b4"
                caption: qsTr("Titrant") + ls.translatedText
                captionX: 56
                captionFamily: robotoRegular.name
                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: datalog.showTitrantPane()
                    onEntered: datalog.paneHover("titrant", true)
                    onExited: datalog.paneHover("titrant", false)
                }
            }
        }

        Image {
            id: image51
            objectName: "image51"
            x: 55
            y: 31
            width: 37
            height: 11
            source: "assets/Images/slImage (2).png"
        }

        Rectangle {
            id: electrodeRectangle
            objectName: "electrodeRectangle"
            y: 50
            width: 472
            height: 489
            color: "transparent"
            clip: true

            ListView {
                id: electrodeList
                objectName: "electrodeList"
                anchors.fill: parent
                model: dm.electrodeList
                property real separatorX: datalog.paneSeparatorX(model, "  :   ")
                delegate: PaneRow {
                    heading: modelData.heading
                    separator: "  :   "
                    separatorX: electrodeList.separatorX
                    value: modelData.dataValue
                    regularFamily: robotoRegular.name
                    mediumFamily: robotoMedium.name
                }
            }
        }

        Rectangle {
            id: titrantRectangle
            objectName: "titrantRectangle"
            y: 50
            width: 472
            height: 489
            color: "transparent"
            visible: false

            Flickable {
                id: titrantSB
                width: 472
                height: 489
                clip: true
                contentHeight: titrantList.contentHeight

                ListView {
                    id: titrantList
                    objectName: "titrantList"
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: dm.titrantList
                    property real separatorX: datalog.paneSeparatorX(model, "                    :   ")
                    delegate: PaneRow {
                        heading: modelData.heading
                        separator: "                    :   "
                        separatorX: titrantList.separatorX
                        value: modelData.dataValue
                        regularFamily: robotoRegular.name
                        mediumFamily: robotoMedium.name
                    }
                }
            }
        }

        Rectangle {
            id: titraionRectangle
            objectName: "titraionRectangle"
            y: 50
            width: 472
            height: 489
            color: "transparent"
            visible: false

            Flickable {
                id: titrationSB
                width: 472
                height: 489
                clip: true
                contentHeight: titrationlist.contentHeight

                ListView {
                    id: titrationlist
                    objectName: "titrationlist"
                    width: parent.width
                    height: contentHeight
                    interactive: false
                    model: dm.titrationList
                    property real separatorX: datalog.paneSeparatorX(model, "                    :   ")
                    delegate: PaneRow {
                        heading: modelData.heading
                        separator: "                    :   "
                        separatorX: titrationlist.separatorX
                        value: modelData.dataValue
                        regularFamily: robotoRegular.name
                        mediumFamily: robotoMedium.name
                    }
                }
            }
        }
    }

    // Titration log table: a header of 24 titles over the log rows; the
    // rows scroll up and down under the header, and both sideways together.

    Rectangle {
        id: tablerectangle
        objectName: "tablerectangle"
        x: 26
        width: 982
        height: 488
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        color: "#f6f7f7"
        visible: false

        Flickable {
            id: titrationscrollview
            objectName: "titrationscrollview"
            width: 982
            height: 488
            clip: true
            contentWidth: 3190
            contentHeight: 488
            boundsBehavior: Flickable.StopAtBounds

            Item {
                id: scrollableContent
                width: 982
                height: 488

                Rectangle {
                    id: rectangle1
                    objectName: "rectangle1"
                    width: 3190
                    height: 68
                    color: "#e8e8e8"

                    HeaderTitle { x: 55; width: 32; text: "#"; horizontalAlignment: Text.AlignLeft }
                    HeaderTitle { x: 110; width: 120; text: qsTr("Run Date") + ls.translatedText }
                    HeaderTitle {
                        x: 270
                        width: 84
                        text: qsTr("Incl. in Avg") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle { x: 365; width: 84; text: qsTr("Initial Value") + ls.translatedText }
                    HeaderTitle {
                        x: 490
                        width: 84
                        text: qsTr("Sample Conc. Result") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle {
                        x: 625
                        width: 84
                        text: qsTr("EndPoint Vol") + ls.translatedText + "(" + qsTr("mL") + ls.translatedText + ")"
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle {
                        x: 740
                        width: 84
                        text: qsTr("Sample Amount") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle { x: 840; width: 140; text: qsTr("Method Name") + ls.translatedText }
                    HeaderTitle { x: 1015; width: 85; text: qsTr("Titration Type") + ls.translatedText }
                    HeaderTitle { x: 1145; width: 100; text: qsTr("Electrode Type") + ls.translatedText }
                    HeaderTitle { x: 1265; width: 140; text: qsTr("Electrode Name") + ls.translatedText }
                    HeaderTitle { x: 1405; width: 140; text: qsTr("Titrant Name") + ls.translatedText }
                    HeaderTitle {
                        x: 1560
                        width: 84
                        text: qsTr("Titrant Conc.") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle { x: 1695; text: qsTr("RSD") + ls.translatedText }
                    HeaderTitle { x: 1775; width: 120; text: qsTr("Sample ID") + ls.translatedText }
                    HeaderTitle { x: 1930; width: 84; text: qsTr("Blank Conc.") + ls.translatedText }
                    HeaderTitle {
                        x: 2060
                        width: 84
                        text: qsTr("Calibration Log") + ls.translatedText + " #"
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle {
                        x: 2180
                        width: 140
                        text: qsTr("Calibration Date") + ls.translatedText + "&" + qsTr("Time") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle {
                        x: 2360
                        width: 84
                        text: qsTr("Slope Value") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle { x: 2495; text: qsTr("Offset Value") + ls.translatedText }
                    HeaderTitle {
                        x: 2620
                        width: 140
                        text: qsTr("Blank in Date") + ls.translatedText + " & " + qsTr("Time") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle {
                        x: 2800
                        width: 90
                        text: qsTr("End Point Values") + ls.translatedText
                        wrapMode: Text.WordWrap
                    }
                    HeaderTitle { x: 2925; width: 70; text: qsTr("Temp.") + ls.translatedText }
                    HeaderTitle { x: 3020; width: 100; text: qsTr("Duration") + ls.translatedText }
                }

                Flickable {
                    id: titrationloglistview
                    objectName: "titrationloglistview"
                    y: 68
                    width: 3190
                    height: 420
                    clip: true
                    contentWidth: 3190
                    contentHeight: listview123.contentHeight
                    boundsBehavior: Flickable.StopAtBounds

                    // As tall as all its rows, an expanded row with its cycles; only the
                    // rows the Flickable shows are built.
                    WindowedList {
                        id: listview123
                        objectName: "listview123"
                        width: 3190
                        flickable: titrationloglistview
                        model: dm.titrationLogList
                        delegate: categoryDelegate
                        expandedExtent: function (log) { return log.titrationcycles.length * 40 }
                        onVisibleChanged: {
                            if (visible) {
                                var logs = dm.titrationLogList
                                for (var i = 0; i < logs.length; ++i)
                                    logs[i].isitemSelected = false
                            }
                        }
                    }

                    ListView {
                        id: listviewSubitem
                        delegate: subItemColumnDelegate
                    }
                }
            }
        }

        Image {
            id: image5
            x: 63
            y: 0
            width: 36
            height: 12
            source: "assets/Images/slImage (2).png"
        }
    }

    Component {
        id: categoryDelegate

        // A log row, and under it while expanded the rows of its cycles. The list sets
        // the row, its record and whether it is expanded.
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
            width: 3190

            // Expands or collapses the row and makes it the current one; the log's
            // cycles lose their highlight either way.
            function toggle() {
                listview123.currentIndex = rowIndex
                logRecord.isitemSelected = !expanded
                var cycles = logRecord.titrationcycles
                for (var i = 0; i < cycles.length; ++i)
                    cycles[i].isSelected = false
                listview123.setExpanded(rowIndex, !expanded)
                datalog.updateTableDesign(listview123.currentIndex)
            }

            Rectangle {
                id: categoryItem
                objectName: "logRow"
                width: 3190
                height: 40
                border.width: 1
                border.color: "white"
                color: logRecord.isitemSelected ? "#c7d9e4" : "#e2e4e4"

                MouseArea {
                    objectName: "logRowArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: logColumn.toggle()
                    onEntered: logRecord.isitemSelected = true
                    onExited: {
                        if (listview123.currentIndex === logColumn.rowIndex)
                            logRecord.isitemSelected = logColumn.expanded
                        else
                            logRecord.isitemSelected = false
                    }
                }

                RowCell { objectName: "logCell1"; x: 55; text: modelData.count }
                RowCell { objectName: "logCell2"; x: 102; width: 136; text: Cells.fun(modelData.createdAt) }
                // A result with its unit on one line: wider than its title, on the same middle.
                RowCell {
                    objectName: "logCell5"
                    x: 470
                    width: 124
                    text: logRecord.AvgConc + " " + logRecord.titrationSetupModel.resultUnits
                }
                RowCell {
                    objectName: "logCell7"
                    x: 740
                    width: 84
                    text: Cells.sampleAmount(logRecord.titrationSetupModel)
                }
                RowCell { objectName: "logCell8"; holdsName: true; x: 840; width: 140; text: logRecord.methodModel.methodName }
                RowCell {
                    objectName: "logCell9"
                    x: 1015
                    width: 85
                    text: Cells.titrationType(logRecord.titrationSetupModel.titrationType)
                }
                RowCell {
                    objectName: "logCell10"
                    x: 1145
                    width: 100
                    text: logRecord.electrodeSetupModel.electrodeType
                }
                RowCell {
                    objectName: "logCell11"
                    holdsName: true
                    x: 1265
                    width: 140
                    text: logRecord.electrodeSetupModel.electrodeName
                }
                RowCell { objectName: "logCell12"; holdsName: true; x: 1405; width: 140; text: logRecord.titrantSetupModel.titrantName }
                // A concentration with its unit on one line: wider than its title, on the same middle.
                RowCell {
                    objectName: "logCell13"
                    x: 1549
                    width: 106
                    text: Cells.titrantConcentration(logRecord.titrantSetupModel, sigFigsDec)
                }
                RowCell { objectName: "logCell14"; x: 1670; width: 84; text: logRecord.rsd }
                RowCell {
                    objectName: "logCell15"
                    holdsName: true
                    x: 1775
                    width: 120
                    text: Cells.sampleId(logRecord.titrationSetupModel.sampleID)
                }
                RowCell {
                    objectName: "logCell16"
                    x: 1930
                    width: 84
                    text: sigFigsDec(logRecord.titrationSetupModel.blankConcentration, 4, 5)
                }
                RowCell { objectName: "logCell17"; x: 2060; width: 84; text: logRecord.calibrationModel.id }
                RowCell {
                    objectName: "logCell18"
                    x: 2180
                    width: 140
                    text: logRecord.calibrationModel.id === 0 ? " " : Cells.fun(logRecord.calibrationModel.mcreatedAt)
                    wrapMode: Text.WordWrap
                }
                // A slope with its unit on one line: wider than its title, on the same middle.
                RowCell {
                    objectName: "logCell19"
                    x: 2342
                    width: 120
                    text: Cells.slope(logRecord.calibrationModel.id, logRecord.avgSlope, logRecord.electrodeSetupModel.electrodeType)
                    wrapMode: Text.WordWrap
                }
                RowCell {
                    objectName: "logCell20"
                    x: 2495
                    width: 84
                    text: Cells.offset(logRecord.calibrationModel.id, logRecord.offset)
                    wrapMode: Text.WordWrap
                }
                // Three end points with their unit on two lines: wider than its title, on the
                // same middle.
                RowCell {
                    objectName: "logCell22"
                    x: 2780
                    width: 130
                    text: Cells.breakAfterBars(Cells.presetEndPoints(logRecord.titrationSetupModel))
                }
                RowCell {
                    objectName: "logCell23"
                    x: 2925
                    width: 70
                    text: Units.temperature(logRecord.temperature, logRecord.temp_unit)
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
                        item.blockLog = Qt.binding(function () { return logColumn.logRecord })
                        item.blockRow = Qt.binding(function () { return logColumn.rowIndex })
                        item.model = logColumn.logRecord.titrationcycles
                    }
                }
            }
        }
    }

    // The cycle rows of one log; each reads the settings of that log.
    Component {
        id: subItemColumnDelegate

        Column {
            id: cycleBlock
            property var blockLog
            property int blockRow: -1
            property alias model: subItemRepeater.model
            width: 3190

            Repeater {
                id: subItemRepeater

                Rectangle {
                    id: cycleRectangle
                    objectName: "cycleRow"
                    width: 3190
                    height: 40
                    color: modelData.isSelected ? "#a5c2d3" : "#f6f7f7"

                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: "#d6d6d6"
                    }

                    MouseArea {
                        objectName: "cycleRowArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        onEntered: modelData.isSelected = true
                        onClicked: datalog.cycleClicked(cycleBlock.blockRow, index)
                        onExited: {
                            if (listview123.currentIndex === cycleBlock.blockRow)
                                modelData.isSelected = index === dm.currentIndex
                            else
                                modelData.isSelected = false
                        }
                    }

                    RowCell { objectName: "cycleCell1"; x: 55; text: modelData.cycleNo }
                    RowCell { objectName: "cycleCell2"; x: 102; width: 136; text: Cells.fun(modelData.mcreatedAt) }
                    RowCell {
                        objectName: "cycleCell3"
                        x: 270
                        width: 84
                        text: (modelData.inclInAvg === 0 ? qsTr("No") : qsTr("Yes")) + ls.translatedText
                    }
                    RowCell {
                        objectName: "cycleCell4"
                        x: 365
                        width: 84
                        text: Cells.initialValue(modelData.initialpH, blockLog.electrodeSetupModel.resolution, modelData.displayUnit)
                    }
                    // Two results and the bar of a third on one line: wider than its title,
                    // on the same middle.
                    RowCell {
                        objectName: "cycleCell5"
                        x: 470
                        width: 124
                        text: Cells.results(modelData.calCon, modelData.calCon2, modelData.calCon3, sigFigsDec)
                        font.pixelSize: 12
                    }
                    RowCell {
                        objectName: "cycleCell6"
                        x: 625
                        width: 84
                        text: Cells.volumes(modelData.veqp, modelData.veqp2, modelData.veqp3)
                        font.pixelSize: 12
                        wrapMode: Text.WordWrap
                    }
                    RowCell {
                        objectName: "cycleCell7"
                        x: 740
                        width: 84
                        text: Number(modelData.sampleAmountValue).toFixed(3)
                    }
                    RowCell {
                        objectName: "cycleCell22"
                        x: 2800
                        width: 84
                        text: Cells.foundEndPoints(blockLog.titrationSetupModel, modelData.epValue1, modelData.epValue2, modelData.displayUnit)
                    }
                    RowCell {
                        objectName: "cycleCell24"
                        x: 3020
                        width: 100
                        text: Cells.duration(modelData.runningDuration)
                    }
                }
            }
        }
    }

    CustomScrollbar {
        id: titrationListScroll
        objectName: "titrationListScroll"
        x: 1010
        y: 263
        width: 15
        insetHt: 420
        vbFrameinsetHt: 420
        flickable: titrationloglistview
        visible: tablerectangle.visible && titrationloglistview.visible
                 && titrationloglistview.contentHeight - titrationloglistview.height >= 0
        handleHeight: titrationloglistview.contentHeight < titrationloglistview.height
                      ? 420 : titrationloglistview.height / titrationloglistview.contentHeight * 420
    }

    HorizontalCustomScrollBar {
        id: titrationhorizontalListScroll
        objectName: "titrationhorizontalListScroll"
        x: 26
        y: 684
        width: 982
        height: 7
        insetWt: 982
        vbFrameinsetWt: 982
        flickable: titrationscrollview
        visible: titrationscrollview.visible === true && tablerectangle.visible === true
        handleWeight: titrationscrollview.contentWidth < titrationscrollview.width
                      ? 982 : titrationscrollview.width / titrationscrollview.contentWidth * 982
    }

    CustomScrollbar {
        id: scrollBarTitration
        objectName: "scrollBarTitration"
        parent: titraionRectangle.parent
        flickable: titrationSB
        y: 50
        width: 15
        insetHt: 475
        vbFrameinsetHt: 475
        anchors.right: parent.right
        anchors.rightMargin: 10
        visible: false
    }

    CustomScrollbar {
        id: scrollBarTitrant
        objectName: "scrollBarTitrant"
        parent: titrantRectangle.parent
        flickable: titrantSB
        y: 50
        width: 15
        insetHt: 475
        vbFrameinsetHt: 475
        anchors.right: parent.right
        anchors.rightMargin: 10
        visible: false
    }

    // Scroll bars of the other kinds' lists; each shows while its list is shown.

    CustomScrollbar {
        id: standVerticalScroll
        objectName: "standVerticalScroll"
        x: 1010
        y: 263
        width: 15
        insetHt: 420
        vbFrameinsetHt: 420
        flickable: standLog.standlistrect
        visible: standLog.visible && flickable.contentHeight - flickable.height >= 0
        handleHeight: flickable.contentHeight <= 0 || flickable.contentHeight < flickable.height
                      ? 420 : flickable.height / flickable.contentHeight * 420
    }

    HorizontalCustomScrollBar {
        id: standHorizontalScroll
        objectName: "standHorizontalScroll"
        x: 26
        y: 684
        width: 982
        height: 7
        insetWt: 982
        vbFrameinsetWt: 982
        flickable: standLog.standardScrollView
        visible: standLog.visible && flickable.visible === true
        handleWeight: flickable.contentWidth - flickable.width < 0
                      ? 982 : flickable.width / flickable.contentWidth * 982
    }

    CustomScrollbar {
        id: mkaVerticalScroll
        objectName: "mkaVerticalScroll"
        x: 1010
        y: 263
        width: 15
        insetHt: 420
        vbFrameinsetHt: 420
        flickable: mkaLog.mkalistRect
        visible: mkaLog.visible && flickable.contentHeight - flickable.height >= 0
        handleHeight: flickable.contentHeight <= 0 || flickable.contentHeight < flickable.height
                      ? 420 : flickable.height / flickable.contentHeight * 420
    }

    HorizontalCustomScrollBar {
        id: mkaHorizontalScroll
        objectName: "mkaHorizontalScroll"
        x: 26
        y: 684
        width: 982
        height: 7
        insetWt: 982
        vbFrameinsetWt: 982
        flickable: mkaLog.mkaScrollView
        visible: mkaLog.visible && flickable.visible === true
        handleWeight: flickable.contentWidth - flickable.width < 0
                      ? 982 : flickable.width / flickable.contentWidth * 982
    }

    CustomScrollbar {
        id: calVerticalScroll
        objectName: "calVerticalScroll"
        x: 1325
        y: 263
        width: 15
        insetHt: 420
        vbFrameinsetHt: 420
        flickable: callog.calibrateRect
        visible: callog.visible && flickable.contentHeight - flickable.height >= 0
        handleHeight: flickable.contentHeight <= 0 || flickable.contentHeight < flickable.height
                      ? 420 : flickable.height / flickable.contentHeight * 420
    }

    CustomScrollbar {
        id: measureVerticalScroll
        objectName: "measureVerticalScroll"
        x: 1010
        y: 263
        width: 15
        insetHt: 420
        vbFrameinsetHt: 420
        flickable: measureLog.measurementlistrec
        visible: measureLog.visible && flickable.contentHeight - flickable.height >= 0
        handleHeight: flickable.contentHeight <= 0 || flickable.contentHeight < flickable.height
                      ? 420 : flickable.height / flickable.contentHeight * 420
    }

    HorizontalCustomScrollBar {
        id: measureHorizontalScroll
        objectName: "measureHorizontalScroll"
        x: 26
        y: 684
        width: 1300
        height: 7
        insetWt: 1300
        vbFrameinsetWt: 1300
        flickable: measureLog.measurementScrollView
        visible: measureLog.visible && flickable.visible === true
        handleWeight: flickable.contentWidth - flickable.width < 0
                      ? 1300 : flickable.width / flickable.contentWidth * 1300
    }

    // Lists of the other kinds.

    StandardizationLogList {
        id: standLog
        objectName: "standLog"
        x: 26
        y: 192
        width: 982
        height: 488
        visible: false
    }

    TitrantParameterContents {
        id: titrantparameters
        objectName: "titrantparameters"
        x: 1037
        y: 473
        width: 306
        height: 207
        visible: false
    }

    SearchFieldForStandardization {
        id: searchForStandardization
        x: 1037
        y: 53
        width: 306
        height: 40
        visible: false
    }

    MeasureLogList {
        id: measureLog
        objectName: "measureLog"
        x: 26
        y: 192
        width: 982
        height: 488
        visible: false
    }

    Image {
        id: downArrow
        objectName: "downArrow"
        x: 1075
        y: 195
        width: 36
        height: 12
        visible: false
        source: "assets/Images/slImage (2).png"
    }

    CalibrationLogList {
        id: callog
        objectName: "callog"
        x: 26
        y: 195
        anchors.bottom: parent.bottom
        visible: false
    }

    MethodLogList {
        id: methodlog
        objectName: "methodlog"
        x: 26
        y: 245
        visible: false
    }

    MKALoglist {
        id: mkaLog
        objectName: "mkaLog"
        x: 26
        y: 192
        width: 982
        height: 488
        visible: false
    }

    NoLogsScreen {
        id: noLog
        objectName: "noLog"
        x: 26
        y: 192
        visible: false
    }

    Rectangle {
        id: nodata
        objectName: "nodata"
        x: 1038
        y: 220
        width: 306
        height: 215
        color: "#eff0f0"
        visible: false

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -6
            text: qsTr("No Data Available") + ls.translatedText
            color: "#000000"
            font.family: robotoRegular.name
            font.pixelSize: 13
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ScreenMenuBar {
        id: screenMenuBar
        objectName: "menuBar"
        logsCurrent: true
        onHomeClicked: {
            graphForStandardardization.visible = false
            dataLog.visible = false
            mainLogsScreen.visible = false
            homeScreen.visible = true
        }
        onLogsClicked: {
            dm.resetAll()
            titrationsetup.titrantParameter.model = dm.titrantList
            titrationsetup.titrationParameter.model = dm.titrationList
            titrationloglistview.visible = true
            dataLog.visible = false
            titrationTabDataScreen.visible = false
            methodlog.visible = false
            tabbutton.color = "#aeb3b4"
            graphButton.color = "#aeb3b4"
            downArrow.visible = false
            tabdatainfo.visible = false
            titrantparameters.setuprect.visible = false
            titrationTabDataScreen.tabularDataRect.visible = false
            graphrectangle.visible = false
            graphForStandardardization.visible = false
            mainLogsScreen.visible = true
            datalog.titrationClickedCode()
        }
        onAboutClicked: {
            aboutScreen.fromscreen = "DataLogs"
            aboutScreen.visible = true
        }
        onSettingChosen: {
            datalog.returning = true
            dataLog.visible = false
            if (entry === "Add IP") {
                ipAddresspopup.fromscreen = "DataLogs"
                ipAddresspopup.visible = true
            } else {
                languageSettingScreen.isFromSetting = true
                languageSettingScreen.isFromScreen = "DataLogs"
                languageSettingScreen.visible = true
            }
        }
    }
}
