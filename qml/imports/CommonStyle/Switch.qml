import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.Switch {
    font: Theme.font
    palette.windowText: Theme.text
    palette.dark: Theme.accent
    palette.light: Theme.text
    palette.midlight: Theme.border
    palette.mid: Theme.border
    palette.base: Theme.surfaceRaised
}
