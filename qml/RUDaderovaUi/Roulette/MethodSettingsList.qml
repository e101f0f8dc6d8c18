import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

// Methods of one kind from the method list: each one switched on or off for
// play, and its parameters when it has some (each change applied at once).
ColumnLayout {
    id: page

    /// The method type (KTMethodType's value), -1 for any.
    property int typeFilter: -1
    /// A name filter of the list ("^…$" for an exact name).
    property string nameFilter
    /// Show every method's parameters at once (a section about one method).
    property bool parametersOpen: false
    readonly property alias count: methods.count

    spacing: 2

    Label {
        visible: methods.count === 0
        text: qsTr("Aucune méthode de ce type.")
        color: Theme.textMuted
    }
    Repeater {
        id: methods
        model: UIFilteredMethodListModel {
            sourceModel: UIWrapper.methodList
            typeFilterInt: page.typeFilter
            nameFilter: page.nameFilter
            sortType: MethodSort.Name
        }
        delegate: Rectangle {
            id: row
            required property var model
            required property int index
            property bool open: page.parametersOpen
            objectName: "method_" + model.methodId
            Layout.fillWidth: true
            implicitHeight: content.implicitHeight + 4
            radius: Theme.radiusSmall
            color: index % 2 ? Theme.surface : "transparent"

            ColumnLayout {
                id: content
                x: Theme.spacing
                y: 2
                width: parent.width - 2 * Theme.spacing
                spacing: Theme.spacing / 2
                RowLayout {
                    spacing: Theme.spacing
                    Layout.fillWidth: true
                    Rectangle { implicitWidth: 10; implicitHeight: 10; radius: 5; color: row.model.color }
                    Label { text: row.model.name; elide: Text.ElideRight; Layout.fillWidth: true }
                    RoundButton {
                        objectName: "tuneButton"
                        visible: row.model.hasParameters && !page.parametersOpen
                        icon.source: Theme.icon("tune")
                        checkable: true
                        checked: row.open
                        Accessible.name: qsTr("Paramètres : %1").arg(row.model.name)
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Paramètres")
                        onToggled: row.open = checked
                    }
                    Switch {
                        objectName: "activeSwitch"
                        Accessible.name: qsTr("Jouer : %1").arg(row.model.name)
                        checked: row.model.active
                        onToggled: UIWrapper.setMethodActive(row.model.methodId, checked)
                    }
                }
                Loader {
                    active: row.open && row.model.hasParameters
                    visible: active
                    Layout.fillWidth: true
                    // Each change is the method's at once, as everywhere in the settings.
                    sourceComponent: MethodParameters {
                        objectName: "methodParameters"
                        parameters: UIWrapper.getMethodParameters(row.model.methodId)
                        onValueEdited: (name, value) =>
                            UIWrapper.setMethodParameters(row.model.methodId, [{ name: name, value: value }])
                    }
                }
            }
        }
    }
}
