import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.CheckBox {
    id: control
    font: Theme.font
    palette.windowText: Theme.text
    palette.base: Theme.surfaceRaised
    palette.text: Theme.accent
    palette.mid: Theme.border
    palette.dark: Theme.textMuted
    palette.highlight: Theme.accent
}
