PlannedPage {
    title: qsTr("Notifications d'écart")
    heading: qsTr("Être prévenu quand une méthode atteint son écart")
    lines: [qsTr("Activer la notification méthode par méthode"),
            qsTr("Régler l'écart qui la déclenche")]
}
