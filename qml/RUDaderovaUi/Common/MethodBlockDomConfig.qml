PlannedPage {
    title: qsTr("Blocs dominants")
    heading: qsTr("Régler le nombre d'écarts dominants suivis")
    lines: [qsTr("Nombre d'écarts dominants par méthode ou par groupe de couleur")]
}
