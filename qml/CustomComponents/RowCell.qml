// A cell of a log table's row: a value as the history file holds it, never markup, in
// the regular Roboto of the table's document (its `robotoRegular`), centred in its
// width and in the row. A value wider than its cell goes on to a second line at a word
// break (after a blank or a "|"); what is longer still is cut with an ellipsis, never
// drawn over the cells beside it. A cell that holds a name (`holdsName`) draws it smaller,
// down to 11 pixels, to show more of it, breaks a word wider than its line where it must
// (a name need not have a blank) and cuts what two lines do not hold: its box is as high
// as two lines of 13 pixels and lower than three of 11, so that drawing smaller never
// takes a third line, and its lines keep three pixels from either side, so that the lines
// of two names side by side keep apart.
import QtQuick 2.7

Text {
    property bool holdsName: false

    y: holdsName ? 2 : 0
    height: holdsName ? 36 : 40
    leftPadding: holdsName ? 3 : 0
    rightPadding: holdsName ? 3 : 0
    textFormat: Text.PlainText
    color: "#000000"
    font.family: robotoRegular.name
    font.weight: Font.Normal
    font.pixelSize: 13
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: holdsName ? Text.Wrap : Text.WordWrap
    fontSizeMode: holdsName ? Text.Fit : Text.FixedSize
    minimumPixelSize: 11
    elide: Text.ElideRight
}
