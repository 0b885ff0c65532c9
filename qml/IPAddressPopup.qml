// Manual address popup (placeholder): carries the origin that its openers write.
import QtQuick 2.7

Item {
    property string fromscreen: ""
}
