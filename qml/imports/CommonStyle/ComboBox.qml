import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.ComboBox {
    id: control
    font: Theme.font
    implicitHeight: Theme.controlHeight
    palette.button: Theme.surfaceRaised
    palette.buttonText: Theme.text
    palette.base: Theme.surfaceRaised
    palette.text: Theme.text
    palette.window: Theme.surface
    palette.windowText: Theme.text
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.accentText
    palette.dark: Theme.textMuted
    palette.mid: Theme.border
    palette.light: Theme.surfaceHover
}
