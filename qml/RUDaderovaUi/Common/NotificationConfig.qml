import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// The engine's signals and play-in-block options, and the pages of the
// per-method gap notifications and block bounds.
ColumnLayout {
    id: page
    spacing: Theme.spacing / 2

    readonly property var config: UIWrapper.engineConfig
    readonly property var switches: [
        { key: "signalDouble0", text: qsTr("Signaler le double zéro") },
        { key: "signalBlocks", text: qsTr("Signaler les blocs") },
        { key: "signalEcartMax", text: qsTr("Signaler l'écart maximum") },
        { key: "signalTendanceBack", text: qsTr("Signaler le retour de tendance") },
        { key: "signalBlocDominant", text: qsTr("Signaler les blocs dominants") },
        { key: "signalBlocDominantConfirme", text: qsTr("Signaler les blocs dominants confirmés") },
        { key: "compteurME", text: qsTr("Compteur d'écart maximum") },
        { key: "signalScores", text: qsTr("Signaler les scores") },
        { key: "playInBlock", text: qsTr("Jouer seulement dans un bloc") },
        { key: "playInBlockDom", text: qsTr("Jouer seulement dans un bloc dominant") },
        { key: "smartQuickMode", text: qsTr("Mode rapide intelligent") },
        { key: "smartQuickModeIsolate", text: qsTr("Mode rapide intelligent isolé") }
    ]

    Repeater {
        model: page.switches
        delegate: SwitchRow {
            required property var modelData
            objectName: modelData.key
            text: modelData.text
            checked: page.config[modelData.key]
            Layout.fillWidth: true
            onToggled: checked => page.config[modelData.key] = checked
        }
    }

    Rectangle { color: Theme.separator; implicitHeight: 1; Layout.fillWidth: true; Layout.topMargin: Theme.spacing / 2 }

    Repeater {
        model: [
            { route: "/settings/methods/ecartnotif", text: qsTr("Notifications d'écart par méthode") },
            { route: "/settings/methods/blocks", text: qsTr("Blocs par méthode") },
            { route: "/settings/methods/blocksdom", text: qsTr("Blocs dominants par méthode") }
        ]
        delegate: PageLink {
            required property var modelData
            objectName: modelData.route
            route: modelData.route
            text: modelData.text
            Layout.fillWidth: true
        }
    }
}
