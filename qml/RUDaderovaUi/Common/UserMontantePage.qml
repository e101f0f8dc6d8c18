PlannedPage {
    title: qsTr("Montantes personnelles")
    heading: qsTr("Créer et modifier vos propres montantes")
    lines: [qsTr("Liste des montantes personnelles"),
            qsTr("Paramètres de chaque montante"),
            qsTr("Suppression d'une montante")]
}
