import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.Pane {
    font: Theme.font
    palette.window: Theme.surface
    palette.windowText: Theme.text
    background: Rectangle { color: Theme.surface; radius: Theme.radius }
}
