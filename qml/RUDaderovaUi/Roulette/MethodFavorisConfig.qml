import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

// The favourites method (kept out of the lists): whether it plays, its
// numbers and its options.
ColumnLayout {
    id: page
    readonly property int methodId: UIWrapper.getMethodId("Favoris")
    spacing: Theme.spacing / 2

    SwitchRow {
        objectName: "favorisActive"
        text: qsTr("Jouer les favoris")
        checked: UIWrapper.isMethodActive(page.methodId)
        switchEnabled: page.methodId >= 0
        Layout.fillWidth: true
        onToggled: checked => UIWrapper.setMethodActive(page.methodId, checked)
    }
    MethodParameters {
        id: parameters
        objectName: "favorisParameters"
        parameters: page.methodId >= 0 ? UIWrapper.getMethodParameters(page.methodId) : []
        Layout.fillWidth: true
    }
    Button {
        objectName: "applyFavorisButton"
        text: qsTr("Appliquer")
        highlighted: true
        enabled: parameters.modified
        Layout.alignment: Qt.AlignRight
        onClicked: {
            UIWrapper.setMethodParameters(page.methodId, parameters.edited())
            parameters.parameters = UIWrapper.getMethodParameters(page.methodId)
            parameters.reset()
        }
    }
}
