// Parameter pane of the data log browser (placeholder until it is built).
import QtQuick 2.7

Item {
}
