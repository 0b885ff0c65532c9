// Export popup (placeholder): the dialog frame with its default title and close cross.
import QtQuick 2.7
import "Background"

PopupBackground {
    id: exportDataLogPopUp

    // Visibility of the date-range section.
    property bool dateRangeRectangle: true
}
