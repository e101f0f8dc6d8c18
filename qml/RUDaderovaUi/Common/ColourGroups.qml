import QtQuick
import RUDaderovaModel

// The colour groups of the methods: the key of each in the facade's method
// configuration, the colour name its group calls take, its colour's index and
// its name on screen.
QtObject {
    readonly property var groups: [
        { key: "allWhite", name: "white", subType: 0, text: qsTr("Pleins") },
        { key: "allBlue", name: "blue", subType: 6, text: qsTr("Chances simples") },
        { key: "allDarkOrange", name: "darkOrange", subType: 7, text: qsTr("Colonnes") },
        { key: "allHotPink", name: "hotPink", subType: 8, text: qsTr("Douzaines") },
        { key: "allPink", name: "pink", subType: 9, text: qsTr("Sixains") },
        { key: "allLightGreen", name: "lightGreen", subType: 10, text: qsTr("Transversales") },
        { key: "allGreen", name: "green", subType: 1, text: qsTr("Groupe vert") },
        { key: "allAqua", name: "aqua", subType: 2, text: qsTr("Groupe turquoise") },
        { key: "allYellow", name: "yellow", subType: 3, text: qsTr("Groupe jaune") },
        { key: "allOrange", name: "orange", subType: 5, text: qsTr("Groupe orange") },
        { key: "allRed", name: "red", subType: 11, text: qsTr("Groupe rouge") },
        { key: "allPurple", name: "purple", subType: 4, text: qsTr("Méthodes personnelles") }
    ]
    function color(subType) {
        const colours = UIWrapper.methodColors
        return subType >= 0 && subType < colours.length ? colours[subType] : "#9e9e9e"
    }
}
