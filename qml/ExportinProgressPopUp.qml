// Export progress popup (placeholder until it is built).
import QtQuick 2.7

Item {
}
