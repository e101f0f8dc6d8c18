import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

// Which colour groups the pro list shows, and the way to the method-by-method
// choice and its profiles.
ColumnLayout {
    id: page
    spacing: Theme.spacing / 2

    SwitchRow {
        objectName: "all"
        text: qsTr("Toutes les méthodes")
        // On when every group is shown: the favourites and the hidden number
        // lists belong to no group and never count.
        checked: UIWrapper.colourGroups.every(g => UIWrapper.methodConfig[g.key] !== false)
        Layout.fillWidth: true
        onToggled: checked => UIWrapper.setMethodsVisible("all", checked)
    }
    Repeater {
        // The player's own group only when there is one.
        model: UIWrapper.colourGroups.filter(g => UIWrapper.methodConfig[g.key] !== undefined)
        delegate: RowLayout {
            required property var modelData
            spacing: Theme.spacing
            Layout.fillWidth: true
            Rectangle {
                implicitWidth: 14
                implicitHeight: 14
                radius: 7
                color: modelData.color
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
    PageLink {
        objectName: "visibilityLink"
        route: "/settings/methods/visibility"
        text: qsTr("Méthode par méthode et profils")
        Layout.fillWidth: true
    }
}
