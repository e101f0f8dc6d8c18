import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// A method's chart: its gaps with the block and the dominant gaps, the gap
// histogram, ratios and detections, and its flat-stake balance with the
// regression line and two moving averages. It follows the game while open.
Popup {
    id: dialog

    property int methodId: -1
    property string methodName
    property UIMethodChartModel chart: null

    signal detailsRequested(int methodId, string name)

    /// The split screen's chart: the gaps of the short-term window only.
    property bool splitView: false

    function show(id, name, split) {
        methodId = id
        methodName = name
        splitView = split === true
        chart = UIWrapper.getMethodChart(id, splitView)
        UIWrapper.focusedMethod = id
        open()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width - 16 : 414
    height: parent ? Math.min(parent.height - 16, 560) : 560
    modal: true
    focus: true
    padding: Theme.margin
    closePolicy: Popup.CloseOnEscape
    onClosed: {
        if (UIWrapper.focusedMethod === methodId)
            UIWrapper.focusedMethod = -1
        chart = null
    }

    background: Rectangle {
        color: Theme.surface
        radius: Theme.radius
        border.color: Theme.border
    }

    contentItem: ColumnLayout {
        spacing: Theme.spacing
        Accessible.role: Accessible.Dialog
        Accessible.name: titleLabel.text

        RowLayout {
            Layout.fillWidth: true
            Label {
                id: titleLabel
                objectName: "chartTitle"
                text: qsTr("Graph des écarts") + " : " + dialog.methodName
                font.pixelSize: Theme.fontSizeLarge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Button {
                objectName: "detailsButton"
                visible: dialog.chart && dialog.chart.hasDetails
                text: qsTr("Détails")
                onClicked: { const id = dialog.methodId, name = dialog.methodName; dialog.close(); dialog.detailsRequested(id, name) }
            }
            RoundButton {
                icon.source: Theme.icon("close")
                Accessible.name: qsTr("Fermer")
                onClicked: dialog.close()
            }
        }

        // The gaps, newest at the right: green inside the block, gold on a dominant gap.
        Label { text: qsTr("Écarts (bloc %1 à %2)").arg(dialog.chart ? dialog.chart.bMin : 0).arg(dialog.chart ? dialog.chart.bMax : 0); color: Theme.textMuted; font.pixelSize: 10 }
        Item {
            id: gaps
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Écarts") + " : " + values.join(", ")
            Layout.fillWidth: true
            Layout.preferredHeight: 70
            readonly property var values: dialog.chart ? dialog.chart.ecarts.slice(-Math.floor(width / 6)) : []
            readonly property int highest: Math.max(1, ...values)
            Row {
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                spacing: 1
                Repeater {
                    model: gaps.values
                    Rectangle {
                        required property int modelData
                        width: 5
                        height: Math.max(1, gaps.height * modelData / gaps.highest)
                        anchors.bottom: parent ? parent.bottom : undefined
                        color: dialog.chart && dialog.chart.doms.indexOf(modelData) >= 0 ? Theme.trendInter
                             : dialog.chart && modelData >= dialog.chart.bMin && modelData <= dialog.chart.bMax ? Theme.trendUp
                             : Theme.textMuted
                    }
                }
            }
        }

        // How often each gap length came.
        Label { text: qsTr("Répartition des écarts (%1 gains)").arg(dialog.chart ? dialog.chart.total : 0); color: Theme.textMuted; font.pixelSize: 10 }
        Row {
            id: histogram
            Accessible.role: Accessible.Chart
            Accessible.name: qsTr("Répartition des écarts") + " : " + cells.join(", ")
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            spacing: 1
            readonly property var cells: dialog.chart ? dialog.chart.blocks : []
            Repeater {
                model: histogram.cells
                Rectangle {
                    required property int modelData
                    required property int index
                    width: Math.max(2, histogram.width / Math.max(1, histogram.cells.length) - 1)
                    height: histogram.height * modelData / Math.max(1, dialog.chart ? dialog.chart.blockMax : 1)
                    y: histogram.height - height
                    color: dialog.chart && index >= dialog.chart.bMin && index <= dialog.chart.bMax ? Theme.trendUp : Theme.border
                }
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.margin
            rowSpacing: 2
            Label { text: qsTr("Ratio %1 % · court terme %2 % · théorique %3 %").arg((dialog.chart ? dialog.chart.ratio : 0).toFixed(1)).arg((dialog.chart ? dialog.chart.ratioCT : 0).toFixed(1)).arg((dialog.chart ? dialog.chart.ratioTheorique : 0).toFixed(1)); Layout.columnSpan: 2; font.pixelSize: 10 }
            Label { text: qsTr("Écart moyen %1 · court terme %2").arg((dialog.chart ? dialog.chart.ecartMoyen : 0).toFixed(2)).arg((dialog.chart ? dialog.chart.ecartMoyenCT : 0).toFixed(2)); Layout.columnSpan: 2; font.pixelSize: 10 }
            Label {
                objectName: "detectionLevels"
                text: dialog.chart ? qsTr("Détections niv. 1 : %1/%2 · niv. 2 : %3/%4 · niv. 3 : %5/%6 · en jeu : %7")
                                     .arg(dialog.chart.nbWinDetectionsNiv1).arg(dialog.chart.nbDetectionsNiv1)
                                     .arg(dialog.chart.nbWinDetectionsNiv2).arg(dialog.chart.nbDetectionsNiv2)
                                     .arg(dialog.chart.nbWinDetectionsNiv3).arg(dialog.chart.nbDetectionsNiv3)
                                     .arg(dialog.chart.currentPlayinglevel) : ""
                Layout.columnSpan: 2
                font.pixelSize: 10
            }
            Label {
                text: dialog.chart ? qsTr("Écarts de notification : %1 · plus fréquent %2").arg(dialog.chart.notifTotal).arg(dialog.chart.notifBlockMax) : ""
                Layout.columnSpan: 2
                font.pixelSize: 10
                color: Theme.textMuted
            }
        }

        // The balance at flat stakes, its regression line and its 10- and 30-point averages.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 100
            readonly property var curve: dialog.chart ? dialog.chart.profitValues : []
            readonly property var line: dialog.chart ? dialog.chart.profitRegLine : []
            // The regression line counts points over the whole curve; the chart keeps its end.
            readonly property int lineOffset: line.length === 4 ? line[2] + 1 - curve.length : 0
            Rectangle { anchors.fill: parent; color: Theme.background; radius: 4 }
            KTProfitGraph {
                id: balance
                objectName: "balanceGraph"
                anchors.fill: parent
                color: Theme.text
                fillColor: Qt.rgba(0.18, 0.68, 0.45, 0.30)
                values: parent.curve
                valueMin: dialog.chart ? dialog.chart.profitMin : -1
                valueMax: dialog.chart ? dialog.chart.profitMax : 1
                xMax: Math.max(1, parent.curve.length - 1)
                Accessible.role: Accessible.Chart
                Accessible.name: qsTr("Solde à mise égale")
                ToolTip.visible: hoveredIndex >= 0
                ToolTip.text: String(values[hoveredIndex])
            }
            KTProfitGraph {
                anchors.fill: parent
                color: Theme.trendInter
                values: dialog.chart ? dialog.chart.profitMoyenne1 : []
                xStart: dialog.chart ? dialog.chart.profitMoyenne1Offset : 0
                valueMin: balance.valueMin; valueMax: balance.valueMax; xMax: balance.xMax
            }
            KTProfitGraph {
                anchors.fill: parent
                color: Theme.trendMid
                values: dialog.chart ? dialog.chart.profitMoyenne2 : []
                xStart: dialog.chart ? dialog.chart.profitMoyenne2Offset : 0
                valueMin: balance.valueMin; valueMax: balance.valueMax; xMax: balance.xMax
            }
            KTProfitGraph {
                anchors.fill: parent
                color: Theme.trendDown
                values: parent.line.length === 4 ? [parent.line[1], parent.line[3]] : []
                xValues: parent.line.length === 4 ? [parent.line[0] - parent.lineOffset, parent.line[2] - parent.lineOffset] : []
                valueMin: balance.valueMin; valueMax: balance.valueMax; xMax: balance.xMax
            }
        }
    }
}
