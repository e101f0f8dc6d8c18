import QtQuick
import QtQuick.Controls
import Theme

// A page that says what it will hold, while it is being built.
AppPage {
    id: page

    property string heading
    property var lines: []
    /// Further content below the description (links to other pages).
    default property alias extra: more.data

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            spacing: Theme.margin

            PlannedContent {
                width: parent.width
                heading: page.heading
                lines: page.lines
            }
            Column {
                id: more
                width: parent.width
                spacing: Theme.spacing
            }
        }
    }
}
