import QtQuick
import Theme

// The stake of a bet that has no key of its own (a street, a six-line), shown
// where it would be placed on the table while it is to be played.
Rectangle {
    id: badge

    property var entry: null
    readonly property real bet: entry && (entry.flags & 0x01) ? entry.bet : 0
    readonly property string stakeText: Theme.stake(bet)

    visible: bet > 0
    width: Math.max(16, label.implicitWidth + 6)
    height: 13
    radius: 6
    color: Theme.warning
    border.color: Theme.background
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Mise %1").arg(stakeText)

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.stakeText
        color: Theme.background
        font.family: Theme.fontFamily
        font.pixelSize: 8
        font.weight: Font.Bold
    }
}
