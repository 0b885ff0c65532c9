// Label beside a choice of the export and print dialogs: dark slate, regular Roboto.
import QtQuick 2.7
import QtQuick.Controls 2.0

Label {
    color: "#344550"
    font.family: robotoRegular.name
    font.weight: Font.Normal
    font.pointSize: 13

    FontLoader {
        id: robotoRegular
        source: "../assets/Fonts/roboto.regular.ttf"
    }
}
