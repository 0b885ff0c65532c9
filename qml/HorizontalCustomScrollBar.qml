// Horizontal scrollbar of the wide log tables: the handle shows which part of
// the flickable's content is in view; dragging the handle or clicking the bar
// moves the view. Without content to scroll (or without a flickable) the handle
// stays at 0 and full length, and nothing is divided by zero.
import QtQuick 2.6
import QtQml 2.15

Rectangle {
    id: scrollbar

    property Flickable flickable
    property int stepSizeupDown: 4
    property alias insetWt: vbar.width
    property alias vbFrameinsetWt: vbarFrame.width
    property alias handleWeight: handle.width

    // How far the content can scroll (-1 without a flickable).
    readonly property real scrollRange: flickable ? flickable.contentWidth - flickable.width : -1
    readonly property real handleRange: clicker.drag.maximumX

    color: "transparent"
    visible: scrollRange >= 0

    Rectangle {
        id: vbar
        x: 0
        y: 0
        width: 145
        height: 25
        color: "transparent"

        MouseArea {
            id: clicker
            objectName: "clicker"
            anchors.fill: parent
            drag.target: handle
            drag.axis: Drag.XAxis
            drag.minimumX: 0
            drag.maximumX: Math.max(0, vbar.width - handle.width)
            onClicked: {
                if (scrollbar.flickable && scrollbar.scrollRange > 0 && vbar.width > 0)
                    scrollbar.flickable.contentX = mouse.x / vbar.width * scrollbar.scrollRange
            }
        }

        Rectangle {
            id: vbarFrame
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: 145
            height: 7
            radius: 3.5
            clip: true
            color: "#DBDDDD"

            Rectangle {
                id: handle
                objectName: "handle"
                y: 0
                width: scrollbar.scrollRange < 0 || scrollbar.flickable.contentWidth <= 0
                       ? 145 : scrollbar.flickable.width / scrollbar.flickable.contentWidth * 145
                height: vbarFrame.height
                radius: vbarFrame.radius
                color: "#2EA2EC"
            }
        }
    }

    Binding {
        target: handle
        property: "x"
        when: !clicker.drag.active
        value: scrollbar.scrollRange > 0 && clicker.drag.maximumX > 0
               ? scrollbar.flickable.contentX * clicker.drag.maximumX / scrollbar.scrollRange : 0
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: scrollbar.flickable
        property: "contentX"
        when: clicker.drag.active && scrollbar.flickable !== null
        value: clicker.drag.maximumX > 0 && scrollbar.scrollRange > 0
               ? handle.x * scrollbar.scrollRange / clicker.drag.maximumX : 0
        restoreMode: Binding.RestoreNone
    }
}
