PlannedPage {
    title: qsTr("Blocs")
    heading: qsTr("Régler le bloc d'écarts de chaque méthode")
    lines: [qsTr("Bloc calculé ou bloc personnel"),
            qsTr("Écart minimal et écart maximal du bloc personnel")]
}
