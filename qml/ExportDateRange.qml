// Date-range popup of the export and print dialogs (placeholder until it is built).
import QtQuick 2.7

Item {
}
