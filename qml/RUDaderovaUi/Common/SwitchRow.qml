import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// A setting that is on or off: its text, then the switch.
RowLayout {
    id: row
    property alias text: label.text
    property alias checked: toggle.checked
    property alias switchEnabled: toggle.enabled
    /// The player changed it (not a binding).
    signal toggled(bool checked)

    spacing: Theme.spacing
    Label {
        id: label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Switch {
        id: toggle
        objectName: row.objectName ? row.objectName + "Switch" : ""
        Accessible.name: label.text
        onToggled: row.toggled(checked)
    }
}
