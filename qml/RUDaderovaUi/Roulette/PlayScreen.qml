import QtQuick
import QtQuick.Controls
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

PlannedPage {
    title: "Tavrino Pro"
    heading: qsTr("L'écran de jeu")
    lines: [qsTr("Le clavier des numéros et le cylindre"),
            qsTr("La liste des méthodes, leurs écarts et leurs scores"),
            qsTr("Les mises à jouer, le capital et la courbe des gains"),
            qsTr("Les notifications et la mise automatique")]

    Button {
        objectName: "settingsButton"
        text: qsTr("Réglages")
        icon.source: Theme.icon("settings")
        highlighted: true
        onClicked: UINavigator.enterPage("/settings")
    }
}
