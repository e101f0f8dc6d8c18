import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

PlannedPage {
    id: page
    title: qsTr("Réglages")
    heading: qsTr("Les réglages du jeu")
    lines: [qsTr("Jetons, capital, stop-loss et objectif de gain"),
            qsTr("Montantes par type de mise"),
            qsTr("Mode de jeu et signaux"),
            qsTr("Calibrage de la table et mise automatique")]

    component SectionTitle: Label {
        font.pixelSize: Theme.fontSizeLarge
        font.weight: Font.DemiBold
        topPadding: Theme.spacing
    }

    SectionTitle { text: qsTr("Permanences") }
    PlayedValuesConfig {
        objectName: "playedValuesConfig"
        width: page.width - 2 * Theme.margin
    }
    SectionTitle { text: qsTr("Autres") }
    OtherConfig {
        objectName: "otherConfig"
        width: page.width - 2 * Theme.margin
    }
    SectionTitle { text: qsTr("Méthodes et montantes") }

    Repeater {
        model: [
            { route: "/settings/methods/visibility", label: qsTr("Visibilité des méthodes") },
            { route: "/settings/methods/ecartnotif", label: qsTr("Notifications d'écart") },
            { route: "/settings/methods/blocks", label: qsTr("Blocs") },
            { route: "/settings/methods/blocksdom", label: qsTr("Blocs dominants") },
            { route: "/settings/methods/user", label: qsTr("Méthodes personnelles") },
            { route: "/settings/montantes/user", label: qsTr("Montantes personnelles") }
        ]
        delegate: ItemDelegate {
            id: link
            required property var modelData
            width: page.width - 2 * Theme.margin
            text: modelData.label
            onClicked: UINavigator.enterPage(modelData.route)
            background: Rectangle {
                radius: Theme.radiusSmall
                color: link.down ? Theme.border : link.hovered ? Theme.surfaceHover : Theme.surface
            }
            contentItem: RowLayout {
                Label {
                    text: link.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                IconImage {
                    source: Theme.icon("chevron_right")
                    color: Theme.textMuted
                    sourceSize: Qt.size(Theme.iconSize, Theme.iconSize)
                }
            }
        }
    }
}
