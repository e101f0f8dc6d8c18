import QtQuick

// "/settings/methods/ecartnotif": the gap from which a method raises a notification.
MethodValuePage {
    title: qsTr("Notifications d'écart")
    description: qsTr("Une méthode prévient quand son écart atteint le seuil choisi.")
    switchKey: "useNotif"
    switchRole: "useNotif"
    switchText: qsTr("Prévenir")
    fields: [{ key: "ecartNotif", role: "ecartNotif", text: qsTr("Écart"), from: 1, to: 999, value: 6 }]
}
