import QtQuick
import Theme

// The theme's colours side by side, for the designer.
Row {
    spacing: 4
    Repeater {
        model: [Theme.background, Theme.surface, Theme.surfaceRaised, Theme.accent, Theme.numberRed, Theme.numberBlack]
        delegate: Rectangle {
            required property color modelData
            width: 40
            height: 40
            color: modelData
        }
    }
}
