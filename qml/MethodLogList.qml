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

    function rowClicked(index) {
        var method = dm.methodLogList[index]
        electrodeValues = method.electrodeSetupModel
        titrantValues = method.titrantSetupModel
        titrationValues = method.titrationSetupModel
        resetListViewHighlight(index)
        listview123.currentIndex = index
        var current = dm.methodLogList[listview123.currentIndex]
        var electrode = current.electrodeSetupModel
        var titration = current.titrationSetupModel
        var titrant = current.titrantSetupModel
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
                MethodCell { objectName: "methodCell2"; fontSizeMode: Text.Fit; x: 160; width: 140; text: modelData.methodName }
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
        // beside it. A name cell may draw its text smaller to show more of it.
        height: 40
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        minimumPixelSize: 11
        elide: Text.ElideRight

        FontLoader {
            id: regularFont
            source: "./assets/Fonts/roboto.regular.ttf"
        }
    }
}
