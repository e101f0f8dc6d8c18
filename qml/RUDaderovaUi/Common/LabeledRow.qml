import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// A setting's text with its control on the right.
RowLayout {
    property alias text: label.text
    /// The control (and anything after it).
    default property alias control: holder.data

    spacing: Theme.spacing
    Label {
        id: label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Row {
        id: holder
        spacing: Theme.spacing
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    }
}
