import QtQuick
import QtQuick.Controls.Basic as B
import Theme

B.ScrollIndicator {
    palette.mid: Theme.border
}
