import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.ItemDelegate {
    id: control
    font: Theme.font
    palette.text: Theme.text
    palette.highlightedText: Theme.accentText
    palette.highlight: Theme.accent
    palette.midlight: Theme.surfaceHover
    palette.light: Theme.surface
    palette.button: Theme.surfaceRaised
    icon.color: Theme.text
}
