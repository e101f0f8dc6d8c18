import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.TextField {
    id: control
    font: Theme.font
    color: Theme.text
    placeholderTextColor: Theme.textMuted
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentText
    background: Rectangle {
        implicitWidth: 160
        implicitHeight: Theme.controlHeight
        radius: Theme.radiusSmall
        color: Theme.surfaceRaised
        border.color: control.activeFocus ? Theme.accent : Theme.border
    }
}
