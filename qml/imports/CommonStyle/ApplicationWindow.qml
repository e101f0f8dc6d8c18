import QtQuick
import QtQuick.Controls.Basic as B
import Theme

// The style's window: the theme's background and font.
B.ApplicationWindow {
    color: Theme.background
    font: Theme.font
    palette.window: Theme.background
    palette.windowText: Theme.text
}
