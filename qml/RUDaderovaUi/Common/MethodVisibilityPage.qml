import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// "/settings/methods/visibility": which methods the pro list and the split
// list show, one by one, and the profiles that keep such a choice in a file.
AppPage {
    id: page
    title: qsTr("Visibilité des méthodes")

    /// The last profile failure, naming the file, shown until the next load or save.
    property string error

    function loadProfileFrom(location) {
        page.error = UIWrapper.loadProfile(location)
        return page.error === ""
    }
    function saveProfileTo(location) {
        page.error = UIWrapper.saveProfile(location)
        return page.error === ""
    }

    headerActions: [
        RoundButton {
            objectName: "loadProfileButton"
            icon.source: Theme.icon("folder_open")
            Accessible.name: qsTr("Charger un profil")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: loadDialog.open()
        },
        RoundButton {
            objectName: "saveProfileButton"
            icon.source: Theme.icon("save")
            Accessible.name: qsTr("Enregistrer le profil")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: saveDialog.open()
        }
    ]

    FileChooser {
        id: loadDialog
        objectName: "loadProfileChooser"
        title: qsTr("Charger un profil")
        nameFilters: ["*.profil"]
        onChosen: file => page.loadProfileFrom(file.toString())
    }
    FileChooser {
        id: saveDialog
        objectName: "saveProfileChooser"
        title: qsTr("Enregistrer le profil")
        saving: true
        nameFilters: ["*.profil"]
        defaultSuffix: "profil"
        fileName: UIWrapper.methodConfig.profile || qsTr("mes méthodes")
        onChosen: file => page.saveProfileTo(file.toString())
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Label {
            objectName: "profileName"
            readonly property string name: UIWrapper.methodConfig.profile || ""
            text: name !== "" ? qsTr("Profil : %1").arg(name) : qsTr("Aucun profil chargé")
            color: Theme.textMuted
            elide: Text.ElideMiddle
            Layout.fillWidth: true
        }
        Label {
            objectName: "profileError"
            visible: page.error !== ""
            text: page.error
            color: Theme.danger
            wrapMode: Text.Wrap
            Layout.fillWidth: true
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
            Layout.rightMargin: Theme.spacing * 2
            Label { text: qsTr("Méthode"); color: Theme.textMuted; Layout.fillWidth: true }
            Label { text: qsTr("Pro"); color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter; Layout.preferredWidth: 64 }
            Label { text: qsTr("Split"); color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter; Layout.preferredWidth: 64 }
        }
        ListView {
            id: list
            objectName: "visibilityList"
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
                implicitHeight: line.implicitHeight + 4
                radius: Theme.radiusSmall
                color: index % 2 ? Theme.surface : "transparent"
                RowLayout {
                    id: line
                    anchors.fill: parent
                    anchors.leftMargin: Theme.spacing
                    anchors.rightMargin: Theme.spacing
                    spacing: Theme.spacing
                    Rectangle { implicitWidth: 10; implicitHeight: 10; radius: 5; color: row.model.color }
                    Label { text: row.model.name; elide: Text.ElideRight; Layout.fillWidth: true }
                    Switch {
                        objectName: "proSwitch"
                        Accessible.name: qsTr("Liste pro : %1").arg(row.model.name)
                        checked: row.model.methodVisible
                        Layout.preferredWidth: 64
                        onToggled: UIWrapper.setMethodVisible(row.model.methodId, checked)
                    }
                    Switch {
                        objectName: "splitSwitch"
                        Accessible.name: qsTr("Liste split : %1").arg(row.model.name)
                        checked: row.model.splitVisible
                        Layout.preferredWidth: 64
                        onToggled: UIWrapper.setMethodSplitVisible(row.model.methodId, checked)
                    }
                }
            }
        }
    }
}
