// A cell of a log table's row: a value as the history file holds it, never markup, in
// the regular Roboto of the table's document (its `robotoRegular`), centred in its
// width and in the row. A value wider than its cell goes on to a second line at a word
// break (after a blank or a "|"); what is longer still is cut with an ellipsis, never
// drawn over the cells beside it. A name cell may draw its text smaller to show more of it
// (`fontSizeMode`).
import QtQuick 2.7

Text {
    height: 40
    textFormat: Text.PlainText
    color: "#000000"
    font.family: robotoRegular.name
    font.weight: Font.Normal
    font.pixelSize: 13
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
    minimumPixelSize: 11
    elide: Text.ElideRight
}
