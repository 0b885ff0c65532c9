// Frame of the dialogs: an opaque layer over the screens with the dialog box.
import QtQuick 2.7

PopupFrame {
    title: qsTr("Export Data Log") + ls.translatedText

    // The names resolve in the using document first, then in the main window, so
    // a document whose root carries one of them closes itself. The print popup's
    // name exists only inside the print dialog; elsewhere that step is skipped.
    onCrossClicked: {
        hideSinglePopup(ipAddresspopup)
        hideSinglePopup(exportDataLogPopUp)
        if (typeof printDataLogPopUp !== "undefined")
            hideSinglePopup(printDataLogPopUp)
    }
}
