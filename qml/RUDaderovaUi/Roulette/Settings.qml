import QtQuick
import QtQuick.Controls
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
            qsTr("Calibrage de la table et mise automatique"),
            qsTr("Langue, premier plan et version")]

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
            required property var modelData
            width: page.width - 2 * Theme.margin
            text: modelData.label
            icon.source: Theme.icon("chevron_right")
            LayoutMirroring.enabled: true // the chevron on the right, as in a list of links
            LayoutMirroring.childrenInherit: false
            onClicked: UINavigator.enterPage(modelData.route)
        }
    }
}
