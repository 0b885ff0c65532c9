// Stands in for the main window around the report page layout document: the
// window's sigFigsDec, the host's celciousTfahrenhite (recording the texts it
// is given) and the real DisplayValues under the window's id, with the two
// members the report page layout expects of that instance. The test host sets
// `document` to the document it creates in this document's context.
import QtQuick 2.7
import "qrc:/"
import "qrc:/NumberFormat.js" as NumberFormat

Item {
    id: host

    property var document
    property alias displayValues: displayValues
    // The Celsius texts handed to celciousTfahrenhite, in call order.
    property var fahrenheitCalls: []

    function sigFigsDec(n, sig, dec) {
        return NumberFormat.sigFigsDec(n, sig, dec)
    }

    function celciousTfahrenhite(value) {
        fahrenheitCalls.push(value)
        return (Number(value) * 9 / 5 + 32).toFixed(1)
    }

    DisplayValues {
        id: displayValues
        visible: false

        function sigFigsDec(n, sig, dec) {
            return NumberFormat.sigFigsDec(n, sig, dec)
        }

        // A stored Celsius temperature in the unit of the temperature setting.
        function getConvertedTemp(temperature) {
            return setup.temperatureFormat_Index === 0 ? temperature : temperature * 9 / 5 + 32
        }
    }
}
