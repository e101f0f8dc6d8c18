import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.Page {
    font: Theme.font
    palette.window: Theme.background
    palette.windowText: Theme.text
    background: Rectangle { color: Theme.background }
}
