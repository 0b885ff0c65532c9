// Date, time and significant-figure formatters of the report pages (placeholder until it is built).
import QtQuick 2.7

Item {
}
