// Flat grey drop-down list of the export and print popups; the user gives the choices.
import QtQuick 2.7
import QtQuick.Controls 2.0

ComboBox {
    id: control

    x: 0
    y: 0
    width: 210
    height: 108
    model: ["First", "Second", "Third"]

    FontLoader {
        id: robotoRegular1
        source: "../assets/Fonts/roboto.regular.ttf"
    }

    FontLoader {
        id: robotoRegular2
        source: "../assets/Fonts/roboto.regular.ttf"
    }

    delegate: ItemDelegate {
        width: control.width
        contentItem: Text {
            text: qsTr(modelData) + ls.translatedText
            color: "#8F8F8F"
            font.family: robotoRegular1.name
            font.weight: Font.Normal
            font.pointSize: 14
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    indicator: Image {
        id: dropDownImage
        x: control.width - width - 10
        y: (control.height - height) / 2
        scale: 0.8
        source: "../assets/Icons_Misc/Icon_Scroll_DownChevron.png"
    }

    contentItem: Text {
        id: choiceText
        leftPadding: 10
        text: qsTr(control.displayText) + ls.translatedText
        color: "#8F8F8F"
        font.family: robotoRegular2.name
        font.weight: Font.Normal
        font.pointSize: 14
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: "#eceeee"
        radius: 8
    }

    popup: Popup {
        y: 0
        width: control.width
        implicitHeight: listview.contentHeight
        padding: 1

        contentItem: ListView {
            id: listview
            clip: true
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {
            }
        }

        background: Rectangle {
            color: "#eceeee"
            radius: 10

            Image {
                x: parent.width - width - 10
                y: 18
                scale: 0.8
                source: "../assets/Icons_Misc/Icon_Scroll_UpChevron.png"
            }
        }
    }
}
