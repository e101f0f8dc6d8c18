import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

// Which colour groups the pro list shows, and the way to the method-by-method
// choice and its profiles.
ColumnLayout {
    id: page
    spacing: Theme.spacing / 2

    ColourGroups { id: colourGroups }

    SwitchRow {
        objectName: "all"
        text: qsTr("Toutes les méthodes")
        checked: UIWrapper.methodConfig.all === true
        Layout.fillWidth: true
        onToggled: checked => UIWrapper.setMethodsVisible("all", checked)
    }
    Repeater {
        // The player's own group only when there is one.
        model: colourGroups.groups.filter(g => UIWrapper.methodConfig[g.key] !== undefined)
        delegate: RowLayout {
            required property var modelData
            spacing: Theme.spacing
            Layout.fillWidth: true
            Rectangle {
                implicitWidth: 14
                implicitHeight: 14
                radius: 7
                color: colourGroups.color(modelData.subType)
                border.color: Theme.border
            }
            SwitchRow {
                objectName: modelData.key
                text: modelData.text
                checked: UIWrapper.methodConfig[modelData.key] === true
                Layout.fillWidth: true
                onToggled: checked => UIWrapper.setMethodsVisible(modelData.name, checked)
            }
        }
    }
    ItemDelegate {
        id: link
        objectName: "visibilityLink"
        text: qsTr("Méthode par méthode et profils")
        Layout.fillWidth: true
        onClicked: UINavigator.enterPage("/settings/methods/visibility")
        contentItem: RowLayout {
            Label { text: link.text; elide: Text.ElideRight; Layout.fillWidth: true }
            IconImage {
                source: Theme.icon("chevron_right")
                color: Theme.textMuted
                sourceSize: Qt.size(Theme.iconSize, Theme.iconSize)
            }
        }
    }
}
