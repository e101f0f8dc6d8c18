import QtQuick
import RUDaderovaModel

// The colour groups of the methods: the facade's key of each, its colour and
// its name on screen. The player's own group is listed only when it has methods.
QtObject {
    readonly property var groups: [
        { key: "allWhite", subType: 0, text: qsTr("Pleins") },
        { key: "allBlue", subType: 6, text: qsTr("Chances simples") },
        { key: "allDarkOrange", subType: 7, text: qsTr("Colonnes") },
        { key: "allHotPink", subType: 8, text: qsTr("Douzaines") },
        { key: "allPink", subType: 9, text: qsTr("Sixains") },
        { key: "allLightGreen", subType: 10, text: qsTr("Transversales") },
        { key: "allGreen", subType: 1, text: qsTr("Groupe vert") },
        { key: "allAqua", subType: 2, text: qsTr("Groupe turquoise") },
        { key: "allYellow", subType: 3, text: qsTr("Groupe jaune") },
        { key: "allOrange", subType: 5, text: qsTr("Groupe orange") },
        { key: "allRed", subType: 11, text: qsTr("Groupe rouge") },
        { key: "allPurple", subType: 4, text: qsTr("Méthodes personnelles") }
    ]
    function color(subType) {
        const colours = UIWrapper.methodColors
        return subType >= 0 && subType < colours.length ? colours[subType] : "#9e9e9e"
    }
}
