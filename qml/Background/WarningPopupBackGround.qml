// Frame of the message boxes: the dialog frame drawn at 0.9 opacity, content included.
import QtQuick 2.7

PopupFrame {
    opacity: 0.9
    title: qsTr("Export Data Log") + ls.translatedText

    onCrossClicked: hideSinglePopup(exportDataLogPopUp)
}
