// Print popup (placeholder): the dialog frame titled for printing, close cross shown.
import QtQuick 2.7
import "Background"

PopupBackground {
    id: printDataLogPopUp
    title: qsTr("Print Data Log") + ls.translatedText
}
