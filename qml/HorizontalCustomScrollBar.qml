// Horizontal scrollbar of the log tables (placeholder until it is built).
import QtQuick 2.7

Item {
}
