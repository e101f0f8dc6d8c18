import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.Slider {
    font: Theme.font
    palette.dark: Theme.accent
    palette.midlight: Theme.border
    palette.light: Theme.text
    palette.window: Theme.surfaceRaised
}
