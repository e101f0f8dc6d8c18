import QtQuick

// "/settings/methods/blocksdom": how many dominant gaps a method looks for.
MethodValuePage {
    title: qsTr("Blocs dominants")
    description: qsTr("Nombre d'écarts dominants cherchés dans le bloc de chaque méthode.")
    fields: [{ key: "nbBlockDom", role: "nbBlockDom", text: qsTr("Écarts dominants"), from: 1, to: 10, value: 2 }]
}
