import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.Popup {
    font: Theme.font
    palette.window: Theme.surface
    palette.windowText: Theme.text
    background: Rectangle { color: Theme.surface; radius: Theme.radius; border.color: Theme.border }
}
