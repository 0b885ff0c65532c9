// Pane shown by the data log browser when a set holds no logs (placeholder until it is built).
import QtQuick 2.7

Item {
}
