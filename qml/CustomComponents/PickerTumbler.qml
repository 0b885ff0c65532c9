// A wheel of the pickers: three entries seen, the middle one on a darker band, the
// entries fading towards the wheel's ends. `role` names the model's text role.
import QtQuick 2.7
import QtQuick.Controls 2.0
import QtGraphicalEffects 1.0

Tumbler {
    id: wheel

    property string role

    padding: -20
    clip: true
    visibleItemCount: 3

    background: Rectangle {
        radius: 5
        gradient: Gradient {
            GradientStop { position: 0.0; color: colors.bigstoneColor }
            GradientStop { position: 0.29; color: colors.bigstoneColor }
            GradientStop { position: 0.291; color: colors.codeGreyColor }
            GradientStop { position: 0.71; color: colors.codeGreyColor }
            GradientStop { position: 0.711; color: colors.bigstoneColor }
            GradientStop { position: 1.0; color: colors.bigstoneColor }
        }
    }

    delegate: Text {
        text: model[wheel.role]
        color: colors.summerSkyColor
        font.pixelSize: 45
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        opacity: 1.0 - 0.5 * Math.abs(Tumbler.displacement)
    }

    LinearGradient {
        x: 5
        width: wheel.width - 10
        height: wheel.height
        start: Qt.point(0, 0)
        end: Qt.point(0, wheel.height)
        gradient: Gradient {
            GradientStop { position: 0.0; color: colors.bigstoneColor }
            GradientStop { position: 0.15; color: colors.transparentColor }
            GradientStop { position: 0.85; color: colors.transparentColor }
            GradientStop { position: 1.0; color: colors.bigstoneColor }
        }
    }
}
