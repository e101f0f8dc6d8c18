import QtQuick
import QtQuick.Controls

// A form for trying the style in the designer.
Item {
    width: 430
    height: 200
    Column {
        anchors.centerIn: parent
        spacing: 8
        Label { text: "Tavrino Pro" }
        Button { text: "OK" }
        Switch { text: "Switch" }
    }
}
