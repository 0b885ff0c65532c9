// Search field over the standardisation logs: a rounded box that narrows the
// data service's standardisation list to the logs matching the typed text and
// restores the full list with its reset button. Idle shows the placeholder;
// Entry the caption and the entry; Filtered the searched text and the reset
// button.
import QtQuick 2.7
import QtQuick.Controls 2.0

Item {
    id: searchFieldStandardization

    property alias textinSearchField: textInput.text
    property alias focusinSearchField: textInput
    property alias searchValue: textInputSearchValue
    property alias searchsmall: searchsmall

    width: 306
    height: 40

    // Searches the full standardisation list for `searchText`.
    function updateFilter(searchText) {
        dm.searchFieldText(searchText)
        resetbtn.visible = true
        searchIcon.visible = false
        // The data log browser's own search box loses focus; the main
        // window's instance has no such box.
        if (typeof textinSearch !== "undefined" && textinSearch)
            textinSearch.focus = false
    }

    // A search with the entry's text; an empty entry does nothing.
    function searchEntry() {
        if (textInputSearchValue.text.length >= 1) {
            updateFilter(textInputSearchValue.text)
            textInputSearchValue.focus = false
        }
    }

    function reset() {
        dm.resetStandardizationLog()
        textInput.visible = true
        textInput.focus = false
        resetbtn.visible = false
        searchIcon.visible = true
        textInputSearchValue.visible = false
        searchsmall.visible = false
    }

    FontLoader {
        id: robotoMedium
        source: "./assets/Fonts/roboto.medium.ttf"
    }

    Rectangle {
        id: searchRectangle
        x: 0
        y: 0
        width: 306
        height: 40
        color: "#eceeee"
        radius: 6

        TextInput {
            id: textInput
            objectName: "textInput"
            x: 27
            y: 0
            width: 129
            height: 40
            text: qsTr("Search") + ls.translatedText
            color: "#2EA2EC"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 15
            font.weight: Font.Medium
            onFocusChanged: {
                if (focus && text === qsTr("Search") + ls.translatedText) {
                    visible = false
                    searchsmall.visible = true
                    textInputSearchValue.visible = true
                    textInputSearchValue.text = ""
                    textInputSearchValue.forceActiveFocus()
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
            visible: false
            text: ""
            color: "#2EA2EC"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 15
            clip: true
            // Return only: the keypad Enter key does not search.
            Keys.onReturnPressed: searchFieldStandardization.searchEntry()
            onEditingFinished: focus = false
        }

        Label {
            id: searchsmall
            objectName: "searchsmall"
            x: 27
            y: 6
            width: 37
            height: 10
            visible: false
            text: qsTr("Search") + ls.translatedText
            color: "#958f8f"
            horizontalAlignment: Text.AlignLeft
            font.family: robotoMedium.name
            font.weight: Font.Medium
            font.pixelSize: 12
        }

        Image {
            id: searchIcon
            objectName: "searchIcon"
            x: 271
            y: 9
            width: 21
            height: 23
            source: "./assets/Images/QX_Search_Icon.png"

            MouseArea {
                objectName: "searchArea"
                anchors.fill: parent
                onClicked: searchFieldStandardization.searchEntry()
            }
        }

        Image {
            id: resetbtn
            objectName: "resetbtn"
            x: 271
            y: 9
            width: 21
            height: 23
            visible: false
            source: "./assets/Images/closeicon.png"

            MouseArea {
                objectName: "resetArea"
                anchors.fill: parent
                onClicked: searchFieldStandardization.reset()
            }
        }
    }
}
