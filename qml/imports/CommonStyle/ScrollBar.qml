import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.ScrollBar {
    palette.mid: Theme.border
    palette.dark: Theme.textMuted
}
