// Stands in for the run record (`runtitration`) where a test needs to see the
// blank input look-up: getLastBlankInput records the run type it is asked for
// and answers `lastBlankInput`.
import QtQml 2.2

QtObject {
    property string titrationType: "Direct Titration"
    property var mcreatedAt
    property var mupdatedAt
    property var lastBlankInput
    property var blankInputCalls: []

    function getLastBlankInput(blankTitrationType) {
        blankInputCalls.push(blankTitrationType)
        return lastBlankInput
    }
}
