import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.SpinBox {
    font: Theme.font
    palette.base: Theme.surfaceRaised
    palette.text: Theme.text
    palette.button: Theme.surfaceHover
    palette.buttonText: Theme.text
    palette.mid: Theme.border
    palette.highlight: Theme.accent
}
