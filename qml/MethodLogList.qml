// Method log table of the data log browser: one bar per method of the opened
// set with its number, name and dates. A click makes the method the current
// row and fills the browser's method pane (electrode, titrant and titration
// rows built by the data service), opened on its electrode page.
import QtQuick 2.7
import QtQuick.Controls 2.2
import "LogUnits.js" as Units

Item {
    id: methodModellistview

    property bool collapsed: true
    property bool isEnabled: false
    property string block: "Titrant"
    // The setup records of the method clicked last; the unit maps read them.
    property var electrodeValues
    property var titrantValues
    property var titrationValues
    // The method whose rows the panes show, null before a click; a language chosen while it is
    // shown has its rows made again.
    property var shownMethod: null

    property alias methodist: listview123
    property alias methodmodel: listview123.model
    property alias methodModellistview: methodModellistview

    width: 1000
    height: 359

    function fun(date) {
        return Qt.formatDateTime(date)
    }

    function titrant_unitValueJson() {
        return Units.titrantMap(titrantValues)
    }

    function titration_unitValueJson() {
        return Units.titrationMap(electrodeValues, titrantValues, titrationValues)
    }

    // Paints the bars the list holds at this moment; bars built later start plain.
    function resetListViewHighlight(currentIndex) {
        var rows = listview123.contentItem.children
        for (var i = 0; i < rows.length; ++i) {
            if (rows[i].rowIndex === undefined)
                continue
            rows[i].bar.color = rows[i].rowIndex === currentIndex ? "#c7d9e4" : "#e2e4e4"
        }
    }

    // Has the data service build the electrode, titration and titrant rows of `method` in the
    // language in force, and has the panes show them, on the page they are on.
    function showMethodRows(method) {
        shownMethod = method
        electrodeValues = method.electrodeSetupModel
        titrantValues = method.titrantSetupModel
        titrationValues = method.titrationSetupModel
        var electrode = method.electrodeSetupModel
        var titration = method.titrationSetupModel
        var titrant = method.titrantSetupModel
        dm.getelectrodeList(JSON.stringify(electrode).toString(), reportValuesPage.getValuesObjectElectrode(),
                            Qt.formatDateTime(electrode.mcreatedAt), Qt.formatDateTime(electrode.mupdatedAt))
        dm.gettitrantionList(JSON.stringify(titration).toString(), reportValuesPage.getValuesObjectTitration(),
                             JSON.stringify(electrode).toString(), titration_unitValueJson(),
                             Qt.formatDateTime(titration.mcreatedAt), Qt.formatDateTime(titration.mupdatedAt))
        dm.gettitrantList(JSON.stringify(titrant).toString(), reportValuesPage.getValuesObjectTitrant(),
                          titrant_unitValueJson(), electrode.electrodeType,
                          Qt.formatDateTime(titrant.mcreatedAt), Qt.formatDateTime(titrant.mupdatedAt))
        // The data service rebuilds the lists without a signal.
        dataLog.electrodeListfromMethod.model = dm.electrodeList
        dataLog.titrantListfromMethod.model = dm.titrantList
        dataLog.titrationlistfromMethod.model = dm.titrationList
    }

    // A bar was clicked: its method's rows, the electrode page on screen.
    function rowClicked(index) {
        resetListViewHighlight(index)
        listview123.currentIndex = index
        showMethodRows(dm.methodLogList[index])
        dataLog.electButton.color = "#8f8f8f"
        dataLog.electRoundRect.color = "#8f8f8f"
        dataLog.titrantButton.color = "#aeb3b4"
        dataLog.titrantRoundRect.color = "#aeb3b4"
        dataLog.titrationRoundRect.color = "#aeb3b4"
        dataLog.titrationButton.color = "#aeb3b4"
        dataLog.methodelectrodeRectangle.visible = true
        dataLog.methodtitrantRectangle.visible = false
        dataLog.methodtitrationRectangle.visible = false
        dataLog.scrollBarTitrant.visible = false
        dataLog.scrollBarTitration.visible = false
        dataLog.image51.x = 59
        // Every switch of the method pane names the page on screen.
        dataLog.methodelectrode = "electrode"
    }

    ScrollBar {
        id: methodScroll
        height: 450

        // The bars scroll by themselves, flicked; only the bars in view are built.
        Flickable {
            id: methodFlick
            objectName: "methodFlick"
            anchors.fill: parent
            contentHeight: listview123.contentHeight

            WindowedList {
                id: listview123
                objectName: "methodList"
                width: methodFlick.width
                flickable: methodFlick
                model: dm.methodLogList
                delegate: categoryDelegate
            }
        }
    }

    Component {
        id: categoryDelegate

        // A method's bar; the list sets the row and its record, and a bar given another
        // method begins plain.
        Column {
            property int rowIndex: entryRow
            property var modelData: entryRecord
            property alias bar: categoryItem
            width: 1000

            onModelDataChanged: categoryItem.color = "#e2e4e4"

            Rectangle {
                id: categoryItem
                objectName: "methodBar"
                width: 813
                height: 40
                color: "#e2e4e4"
                border.width: 1
                border.color: "white"

                MethodCell { objectName: "methodCell1"; x: 70; width: 67; text: modelData.count }
                MethodCell { objectName: "methodCell2"; holdsName: true; x: 160; width: 140; text: modelData.methodName }
                MethodCell { objectName: "methodCell3"; x: 350; width: 140; text: methodModellistview.fun(modelData.mcreatedAt) }
                MethodCell {
                    objectName: "methodCell4"
                    x: 600
                    width: 150
                    wrapMode: Text.WordWrap
                    text: methodModellistview.fun(modelData.mupdatedAt)
                }

                MouseArea {
                    objectName: "methodBarArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    onEntered: parent.color = "#c7d9e4"
                    onExited: parent.color = listview123.currentIndex == rowIndex ? "#c7d9e4" : "#e2e4e4"
                    onClicked: methodModellistview.rowClicked(rowIndex)
                }
            }
        }
    }

    // A cell: a value from the history file, never markup.
    component MethodCell: Text {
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
