// Curve panel of the standardisation log table (placeholder until it is built).
import QtQuick 2.7

Item {
}
