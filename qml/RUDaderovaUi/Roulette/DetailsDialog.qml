import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// What a method tells of itself beyond its figures, for the methods that have
// such a page ("SectOR", "Thorp", "Signature", "Ecart TR", the "Omega" ones).
Popup {
    id: dialog

    property int methodId: -1
    property string methodName
    property var details: ({})

    function hasPage(name) {
        return ["SectOR", "Thorp", "Signature", "Ecart TR"].indexOf(name) >= 0 || name.indexOf("Omega") >= 0
    }
    function show(id, name) {
        methodId = id
        methodName = name
        details = UIWrapper.getMethodDetails(id)
        UIWrapper.focusedMethod = id
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width - 16 : 414
    height: Math.min(parent ? parent.height - 16 : 500, implicitHeight)
    modal: true
    focus: true
    padding: Theme.margin
    closePolicy: Popup.CloseOnEscape
    onClosed: if (UIWrapper.focusedMethod === methodId) UIWrapper.focusedMethod = -1

    background: Rectangle { color: Theme.surface; radius: Theme.radius; border.color: Theme.border }

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        Accessible.role: Accessible.Dialog
        Accessible.name: title.text
        RowLayout {
            Layout.fillWidth: true
            Label {
                id: title
                text: qsTr("Détails de méthode") + " : " + dialog.methodName
                font.pixelSize: Theme.fontSizeLarge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RoundButton { icon.source: Theme.icon("close"); Accessible.name: qsTr("Fermer"); onClicked: dialog.close() }
        }
        Label {
            visible: !dialog.hasPage(dialog.methodName)
            text: qsTr("Cette méthode n'a pas de page de détails.")
            color: Theme.textMuted
        }
        GridLayout {
            visible: dialog.hasPage(dialog.methodName)
            columns: 2
            columnSpacing: Theme.margin
            rowSpacing: 2
            Layout.fillWidth: true
            Repeater {
                model: Object.keys(dialog.details)
                Label {
                    required property string modelData
                    required property int index
                    text: modelData
                    color: Theme.textMuted
                    Layout.row: index
                    Layout.column: 0
                }
            }
            Repeater {
                model: Object.keys(dialog.details)
                Label {
                    required property string modelData
                    required property int index
                    text: String(dialog.details[modelData])
                    wrapMode: Text.WrapAnywhere
                    Layout.row: index
                    Layout.column: 1
                    Layout.fillWidth: true
                }
            }
        }
    }
}
