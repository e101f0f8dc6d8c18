import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// A per-method setting over the whole list: an optional switch and one or
// more numbers, set for one method on its row or for a colour group at once.
AppPage {
    id: page

    /// What the page is for, under the title.
    property string description
    /// The switch's settings key and the list's role for it ("" for none).
    property string switchKey
    property string switchRole
    property string switchText
    /// [{ key, role, text, from, to, value }]: the numbers; value is the group's default.
    property var fields: []

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Label {
            text: page.description
            color: Theme.textMuted
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // A whole colour group at once.
        Pane {
            padding: Theme.spacing
            Layout.fillWidth: true
            background: Rectangle { color: Theme.surface; radius: Theme.radius }
            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing / 2
                LabeledRow {
                    text: qsTr("Groupe")
                    Layout.fillWidth: true
                    ComboBox {
                        id: group
                        objectName: "groupChooser"
                        Accessible.name: qsTr("Groupe")
                        width: 190
                        model: [{ key: "all", name: "all", text: qsTr("Toutes les méthodes") }].concat(UIWrapper.colourGroups)
                        textRole: "text"
                    }
                }
                SwitchRow {
                    id: groupSwitch
                    visible: page.switchKey !== ""
                    text: page.switchText
                    checked: true
                    Layout.fillWidth: true
                }
                Repeater {
                    id: groupFields
                    model: page.fields
                    delegate: LabeledRow {
                        required property var modelData
                        property alias value: box.value
                        text: modelData.text
                        Layout.fillWidth: true
                        SpinBox {
                            id: box
                            objectName: "groupValue_" + modelData.key
                            Accessible.name: modelData.text
                            editable: true
                            from: modelData.from
                            to: modelData.to
                            value: modelData.value
                        }
                    }
                }
                Button {
                    objectName: "applyGroupButton"
                    text: qsTr("Appliquer au groupe")
                    highlighted: true
                    Layout.alignment: Qt.AlignRight
                    onClicked: {
                        const colour = group.model[group.currentIndex].name
                        for (let i = 0; i < page.fields.length; ++i)
                            UIWrapper.setMethodsConfigValue(colour, page.fields[i].key, groupFields.itemAt(i).value)
                        if (page.switchKey !== "")
                            UIWrapper.setMethodsConfigValue(colour, page.switchKey, groupSwitch.checked)
                    }
                }
            }
        }

        TextField {
            id: search
            objectName: "methodSearch"
            placeholderText: qsTr("Chercher une méthode")
            Accessible.name: placeholderText
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: Theme.spacing
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing
            Layout.rightMargin: Theme.spacing * 2
            Label { text: qsTr("Méthode"); color: Theme.textMuted; Layout.fillWidth: true }
            Label {
                visible: page.switchKey !== ""
                text: page.switchText
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Layout.preferredWidth: 64
            }
            Repeater {
                model: page.fields
                delegate: Label {
                    required property var modelData
                    text: modelData.text
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    Layout.preferredWidth: 56
                }
            }
        }

        ListView {
            id: list
            objectName: "methodValueList"
            clip: true
            spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            Layout.fillWidth: true
            Layout.fillHeight: true
            ScrollBar.vertical: ScrollBar {}
            model: UIFilteredMethodListModel {
                sourceModel: UIWrapper.methodList
                nameFilter: search.text
                sortType: MethodSort.Name
            }
            delegate: Rectangle {
                id: row
                required property var model
                required property int index
                width: list.width - Theme.spacing
                implicitHeight: line.implicitHeight + Theme.spacing
                radius: Theme.radiusSmall
                color: index % 2 ? Theme.surface : "transparent"
                RowLayout {
                    id: line
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    spacing: Theme.spacing
                    Rectangle {
                        implicitWidth: 10
                        implicitHeight: 10
                        radius: 5
                        color: row.model.color
                    }
                    Label {
                        text: row.model.name
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    Switch {
                        Layout.preferredWidth: 64
                        visible: page.switchKey !== ""
                        Accessible.name: page.switchText + " : " + row.model.name
                        checked: page.switchRole !== "" && row.model[page.switchRole] === true
                        onToggled: UIWrapper.setMethodConfigValue(row.model.methodId, page.switchKey, checked)
                    }
                    Repeater {
                        model: page.fields
                        delegate: NumberField {
                            required property var modelData
                            Accessible.name: modelData.text + " : " + row.model.name
                            Layout.preferredWidth: 56
                            from: modelData.from
                            to: modelData.to
                            value: row.model[modelData.role]
                            onValueModified: UIWrapper.setMethodConfigValue(row.model.methodId, modelData.key, value)
                        }
                    }
                }
            }
        }
    }
}
