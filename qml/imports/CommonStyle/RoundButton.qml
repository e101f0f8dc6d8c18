import QtQuick
import QtQuick.Controls.Basic as B
import Theme

// A round icon button: give it icon.name through icon.source and an Accessible.name.
B.RoundButton {
    id: control
    font: Theme.font
    flat: true
    icon.width: Theme.iconSize
    icon.height: Theme.iconSize
    icon.color: enabled ? Theme.text : Theme.textDisabled
    background: Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        radius: width / 2
        color: control.down ? Theme.border : control.hovered ? Theme.surfaceHover : "transparent"
        border.color: control.visualFocus ? Theme.accent : "transparent"
    }
}
