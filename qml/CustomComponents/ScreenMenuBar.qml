// The menu bar at the top of the home and history file sets screens (and of the
// data log browser): Home, Logs, the Settings drop-down with Add IP and Set
// Language, About and Help, and the mark under the current tab. The screen
// decides what Home, About and a setting do. Declare it after the screen's
// content, so that the drop-down opens over it.
import QtQuick 2.7

Item {
    id: screenMenuBar

    // The Logs tab is the screen's own: its text is white while the mark shows.
    property bool logsCurrent: false
    // The mark under the current tab.
    property alias markVisible: mark.visible
    // While true (the screen's spinner turns) no click reaches the bar; the open
    // drop-down stays as it is.
    property bool blocked: false

    signal homeClicked()
    signal aboutClicked()
    // Only the data log browser answers Logs (back to the history file sets).
    signal logsClicked()
    // "Add IP" or "Set Language"; the drop-down is closed by then.
    signal settingChosen(string entry)

    width: 1366
    height: 27

    FontLoader {
        id: robotoRegular
        source: "../assets/Fonts/roboto.regular.ttf"
    }

    Rectangle {
        id: menuBar
        width: 1366
        height: 27
        color: colors.arsenicColor

        Text {
            id: home
            objectName: "homeItem"
            x: 27
            y: 5
            width: 25
            height: 12
            text: qsTr("Home") + ls.translatedText
            color: colors.whiteColor
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            TextArea {
                onClicked: screenMenuBar.homeClicked()
            }
        }

        Text {
            id: logs
            x: 90
            y: 5
            width: 25
            height: 12
            text: qsTr("Logs") + ls.translatedText
            color: logsCurrent && mark.visible ? colors.whiteColor : colors.suvaGreyColor
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            TextArea {
                objectName: "logsItem"
                onClicked: screenMenuBar.logsClicked()
            }
        }

        Rectangle {
            id: settingsBlock
            objectName: "settingsBlock"
            x: 148
            width: 96
            height: 27
            color: colors.arsenicColor

            Text {
                id: settings
                x: 3
                y: 5
                width: 45
                height: 13
                text: qsTr("Settings") + ls.translatedText
                color: colors.whiteColor
                font.family: robotoRegular.name
                font.pixelSize: 12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            Image {
                x: 70
                y: 7
                width: 25
                height: 14
                source: "../assets/Images/Events_Down_Chevron.png"
            }

            MouseArea {
                anchors.fill: parent
                onClicked: settingmenuRect.visible = !settingmenuRect.visible
            }
        }

        Text {
            id: about
            objectName: "aboutItem"
            x: 270
            y: 5
            width: 45
            height: 13
            text: qsTr("About") + ls.translatedText
            color: colors.whiteColor
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            TextArea {
                onClicked: screenMenuBar.aboutClicked()
            }
        }

        Text {
            id: help
            x: 335
            y: 5
            width: 45
            height: 13
            text: qsTr("Help") + ls.translatedText
            color: colors.suvaGreyColor
            font.family: robotoRegular.name
            font.pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        // Takes the clicks on the bar while the screen is busy.
        MouseArea {
            objectName: "menuBarBlocker"
            anchors.fill: parent
            visible: screenMenuBar.blocked
        }
    }

    Image {
        id: mark
        x: logsCurrent ? 86 : 22
        y: 27
        source: "../assets/menudownarrow.png"
    }

    Rectangle {
        id: settingmenuRect
        objectName: "settingsMenu"
        x: 148
        y: 27
        width: 96
        height: 60
        color: colors.arsenicColor
        visible: false

        ListView {
            id: settingMenuList
            objectName: "settingMenuList"
            anchors.fill: parent
            interactive: false
            model: ListModel {
                ListElement { entry: "Add IP" }
                ListElement { entry: "Set Language" }
            }
            delegate: Rectangle {
                objectName: "settingEntry" + index
                width: settingMenuList.width
                height: 28
                color: colors.arsenicColor
                clip: true

                Text {
                    id: modelName
                    x: 3
                    width: parent.width - 3
                    height: parent.height
                    text: entry
                    color: colors.whiteColor
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    font.family: robotoRegular.name
                    font.pixelSize: 12
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        settingmenuRect.visible = false
                        screenMenuBar.settingChosen(modelName.text)
                    }
                }
            }
        }
    }

    // The click area of a menu item: its text's box, widened to a longer word that a
    // language centres on it.
    component TextArea: MouseArea {
        x: Math.min(0, (parent.width - parent.contentWidth) / 2)
        width: Math.max(parent.width, parent.contentWidth)
        height: parent.height
    }
}
