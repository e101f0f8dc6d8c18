import RUDaderovaUi.Common

PlannedPage {
    title: qsTr("Méthodes personnelles")
    heading: qsTr("Vos méthodes sur une liste de numéros")
    lines: [qsTr("Liste de vos méthodes"),
            qsTr("Nom et numéros de chaque méthode"),
            qsTr("Importer un fichier de méthodes")]
}
