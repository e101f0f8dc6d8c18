import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.Label {
    font: Theme.font
    color: enabled ? Theme.text : Theme.textDisabled
    linkColor: Theme.accent
}
