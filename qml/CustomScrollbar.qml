// Vertical scrollbar for a list or pane: the handle shows how much of the content
// is in view; dragging the handle or clicking the bar moves the view.
import QtQuick 2.6
import QtQml 2.15

Rectangle {
    id: scrollbar

    property Flickable flickable
    property int stepSizeupDown: 4
    property alias insetHt: vbar.height
    property alias vbFrameinsetHt: vbarFrame.height
    property alias handleHeight: handle.height

    // How far the view can scroll, and how far the handle can travel.
    readonly property real scrollRange: flickable ? flickable.contentHeight - flickable.height : -1
    readonly property real handleRange: vbar.height - handle.height

    color: "transparent"
    visible: scrollRange >= 0

    function scrollDown() {
        flickable.contentY = Math.min(flickable.contentY + flickable.height / stepSizeupDown, scrollRange)
    }

    function scrollUp() {
        flickable.contentY = Math.max(flickable.contentY - flickable.height / stepSizeupDown, 0)
    }

    Rectangle {
        id: vbar
        x: 0
        y: 0
        width: 25
        height: 145
        color: "transparent"

        MouseArea {
            id: clicker
            objectName: "clicker"
            anchors.fill: parent
            drag.target: handle
            drag.axis: Drag.YAxis
            drag.minimumY: 0
            drag.maximumY: vbar.height - handle.height
            onClicked: flickable.contentY = mouse.y / vbar.height * scrollbar.scrollRange
        }

        Rectangle {
            id: vbarFrame
            width: 7
            height: 145
            color: "#DBDDDD"
            radius: 3.5
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            clip: true

            Rectangle {
                id: handle
                objectName: "handle"
                x: 0
                width: vbarFrame.width
                radius: vbarFrame.radius
                color: "#2EA2EC"
                // Content no taller than the view leaves the handle the whole default bar.
                height: (scrollbar.scrollRange < 0 || flickable.contentHeight <= 0)
                        ? 145 : flickable.height / flickable.contentHeight * 145
            }
        }
    }

    // With content exactly as tall as the view there is nothing to scroll: the
    // handle and the view stay where they are instead of taking 0 / 0.
    Binding {
        target: handle
        property: "y"
        value: flickable ? flickable.contentY * scrollbar.handleRange / scrollbar.scrollRange : 0
        when: !clicker.drag.active && scrollbar.scrollRange > 0
        restoreMode: Binding.RestoreNone
    }

    Binding {
        target: flickable
        property: "contentY"
        value: handle.y * scrollbar.scrollRange / scrollbar.handleRange
        when: clicker.drag.active && scrollbar.handleRange > 0
        restoreMode: Binding.RestoreNone
    }
}
