import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Theme

// What a page of the program will hold, while it is being built.
ColumnLayout {
    id: planned

    property string heading
    property var lines: []

    spacing: Theme.spacing

    Label {
        text: planned.heading
        font.pixelSize: Theme.fontSizeLarge
        font.weight: Font.DemiBold
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
    Repeater {
        model: planned.lines
        delegate: Label {
            required property string modelData
            text: "•  " + modelData
            color: Theme.textMuted
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
    }
}
