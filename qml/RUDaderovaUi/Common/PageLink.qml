import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// A row of a settings section that opens another page.
ItemDelegate {
    id: link
    /// The route of the page opened.
    property string route

    onClicked: UINavigator.enterPage(route)
    contentItem: RowLayout {
        Label { text: link.text; elide: Text.ElideRight; Layout.fillWidth: true }
        IconImage {
            source: Theme.icon("chevron_right")
            color: Theme.textMuted
            sourceSize: Qt.size(Theme.iconSize, Theme.iconSize)
        }
    }
}
