import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import Theme

// A titled section of the settings that opens on a click. Its content is
// built when it opens, so it shows the game's values of that moment and the
// closed sections cost nothing.
Column {
    id: section

    property string title
    property Component content
    property bool expanded: false
    /// The content once built, else null.
    readonly property Item item: body.item

    spacing: Theme.spacing / 2

    ItemDelegate {
        id: header
        objectName: "sectionHeader"
        width: section.width
        text: section.title
        Accessible.name: section.title
        Accessible.checkable: true
        Accessible.checked: section.expanded
        onClicked: section.expanded = !section.expanded
        background: Rectangle {
            radius: Theme.radiusSmall
            color: header.down ? Theme.border : header.hovered ? Theme.surfaceHover : Theme.surface
        }
        contentItem: RowLayout {
            spacing: Theme.spacing
            Label {
                text: header.text
                font.pixelSize: Theme.fontSizeLarge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            IconImage {
                source: Theme.icon("chevron_right")
                color: Theme.textMuted
                sourceSize: Qt.size(Theme.iconSize, Theme.iconSize)
                rotation: section.expanded ? 90 : 0
                Behavior on rotation { NumberAnimation { duration: 120 } }
            }
        }
    }
    Loader {
        id: body
        active: section.expanded
        visible: active
        sourceComponent: section.content
        x: Theme.spacing
        width: section.width - 2 * Theme.spacing
        height: item ? item.implicitHeight : 0
        onLoaded: item.width = Qt.binding(() => body.width)
    }
}
