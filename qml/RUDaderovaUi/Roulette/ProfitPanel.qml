import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import DesignEffects
import Theme

// The game's profit, spin by spin, with the money figures; a point under the
// mouse shows its value.
Rectangle {
    id: panel

    readonly property var stats: UIWrapper.financialStats
    // Hundredths as plain numbers, for the graph's list of integers.
    readonly property var profits: UIWrapper.financialProfitList.map(value => Number(value))

    signal closeRequested()

    implicitHeight: 118
    radius: Theme.radiusSmall
    color: Theme.surface
    border.color: Theme.border

    Rectangle { // the graph's shape, for its mask (the mask hides it)
        id: graphShape
        width: graph.width
        height: graph.height
        radius: 4
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 4

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            Label {
                text: qsTr("Gagnés %1 · Perdus %2 · Misé %3 · Mise max %4")
                      .arg(panel.stats.betWinCount || 0).arg(panel.stats.betLossCount || 0)
                      .arg(Theme.money(panel.stats.betTotal || 0)).arg(Theme.money(panel.stats.betMax || 0))
                color: Theme.textMuted
                font.pixelSize: 10
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RoundButton {
                objectName: "resetStatsButton"
                focusPolicy: Qt.NoFocus
                icon.source: Theme.icon("restart_alt")
                icon.width: 16; icon.height: 16
                implicitWidth: 24; implicitHeight: 24
                Accessible.name: qsTr("Remettre les statistiques à zéro")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                onClicked: UIWrapper.resetFinancialStats()
            }
            RoundButton {
                objectName: "closeGraphButton"
                focusPolicy: Qt.NoFocus
                icon.source: Theme.icon("close")
                icon.width: 16; icon.height: 16
                implicitWidth: 24; implicitHeight: 24
                Accessible.name: qsTr("Fermer la courbe")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                onClicked: panel.closeRequested()
            }
        }
        KTProfitGraph {
            id: graph
            objectName: "profitGraph"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.text
            fillColor: Qt.rgba(0.18, 0.68, 0.45, 0.35)
            values: panel.profits
            // The curve fills the panel: its own range, zero included.
            valueMin: Math.min(0, ...panel.profits) - 1
            valueMax: Math.max(0, ...panel.profits) + 1
            align: 4
            // Rounded like the panel.
            layer.enabled: true
            layer.effect: Mask { mask: graphShape }
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Courbe des gains")
            ToolTip.visible: hoveredIndex >= 0
            ToolTip.text: qsTr("Coup %1 : %2").arg(hoveredIndex + 1).arg(Theme.money(values[hoveredIndex] || 0))
            Label {
                anchors.centerIn: parent
                visible: graph.values.length < 2
                text: qsTr("La courbe commence au premier coup misé")
                color: Theme.textMuted
            }
        }
        Label {
            text: qsTr("Profit %1 · max %2 · min %3").arg(Theme.money(panel.stats.profit || 0))
                  .arg(Theme.money(panel.stats.profitMax || 0)).arg(Theme.money(panel.stats.profitMin || 0))
            font.pixelSize: 10
            color: Theme.textMuted
        }
    }
}
