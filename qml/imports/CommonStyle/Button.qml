import QtQuick
import QtQuick.Controls.Basic as B
import Theme

// A flat button; "highlighted" marks the main action of a screen.
B.Button {
    id: control
    font: Theme.font
    icon.width: Theme.iconSize
    icon.height: Theme.iconSize
    icon.color: control.highlighted ? Theme.accentText : Theme.text
    palette.buttonText: control.highlighted ? Theme.accentText : Theme.text
    palette.brightText: control.highlighted ? Theme.accentText : Theme.text
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: Theme.controlHeight
        radius: Theme.radiusSmall
        opacity: control.enabled ? 1 : 0.45
        color: control.highlighted
               ? (control.down ? Theme.accentPressed : control.hovered ? Theme.accentHover : Theme.accent)
               : (control.down ? Theme.border : control.hovered ? Theme.surfaceHover : Theme.surfaceRaised)
        border.color: control.visualFocus ? Theme.accent : "transparent"
    }
}
