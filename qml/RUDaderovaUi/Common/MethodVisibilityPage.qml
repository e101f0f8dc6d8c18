PlannedPage {
    title: qsTr("Visibilité des méthodes")
    heading: qsTr("Choisir les méthodes affichées dans chaque liste")
    lines: [qsTr("Une case par méthode pour la liste pro et la liste split"),
            qsTr("Tout afficher ou tout masquer par groupe de couleur"),
            qsTr("Charger et enregistrer un profil de visibilité")]
}
