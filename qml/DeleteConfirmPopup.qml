// Delete confirmation popup (placeholder): carries the selection that the history
// file sets screen writes.
import QtQuick 2.7

Item {
    property var dbArray: []
    property var serialNo
}
