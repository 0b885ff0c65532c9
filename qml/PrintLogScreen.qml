// Print popup (placeholder): the dialog frame titled for printing, close cross shown.
import QtQuick 2.7
import "Background"

PopupBackground {
    id: printDataLogPopUp

    // Visibility of the date-range section.
    property bool dateRangeRectangle: true
    title: qsTr("Print Data Log") + ls.translatedText
}
