import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// Language, staying on top of the other windows, and the version.
GridLayout {
    columns: 2
    columnSpacing: Theme.margin
    rowSpacing: Theme.spacing

    Label { text: qsTr("Langue"); Layout.fillWidth: true }
    ComboBox {
        objectName: "languageChooser"
        Accessible.name: qsTr("Langue")
        model: [{ code: "fr", text: "Francais" }, { code: "en", text: "English" }]
        textRole: "text"
        valueRole: "code"
        Layout.preferredWidth: 140
        Component.onCompleted: currentIndex = indexOfValue(UIWrapper.language)
        onActivated: UIWrapper.language = currentValue
    }
    Label { text: qsTr("Rester au premier plan"); Layout.fillWidth: true }
    Switch {
        objectName: "stayOnTopSwitch"
        Accessible.name: qsTr("Rester au premier plan")
        Layout.alignment: Qt.AlignRight
        enabled: UIWrapper.mainWindow !== null
        checked: UIWrapper.mainWindow ? UIWrapper.mainWindow.stayOnTop : false
        onToggled: if (UIWrapper.mainWindow) UIWrapper.mainWindow.stayOnTop = checked
    }
    Label { text: qsTr("Version"); Layout.fillWidth: true }
    Label { objectName: "versionLabel"; text: Qt.application.version; color: Theme.textMuted; Layout.alignment: Qt.AlignRight }
}
