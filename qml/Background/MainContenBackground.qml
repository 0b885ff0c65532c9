// Root type of the report layout document: a plain item of its own.
import QtQuick 2.0

Item {
}
