import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.Control {
    font: Theme.font
    palette.windowText: Theme.text
}
