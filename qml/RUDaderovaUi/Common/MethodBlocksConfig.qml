import QtQuick

// "/settings/methods/blocks": the player's own bounds of a method's usual gaps.
MethodValuePage {
    title: qsTr("Blocs")
    description: qsTr("Bornes du bloc d'écarts d'une méthode, à la place de celles qu'elle calcule.")
    switchKey: "useCustomBlock"
    switchRole: "useCustomBlock"
    switchText: qsTr("Personnel")
    fields: [
        { key: "customBlockMin", role: "customBlockMin", text: qsTr("Début"), from: 0, to: 30, value: 0 },
        { key: "customBlockMax", role: "customBlockMax", text: qsTr("Fin"), from: 0, to: 30, value: 5 }
    ]
}
