import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

// The play screen: the keypad, what the bet and the money are, the results
// played, and the game's buttons. Numbers can also be typed: digits, then Enter.
AppPage {
    id: page
    objectName: "playScreen"
    title: "Tavrino Pro"
    focus: true

    /// The racetrack instead of the number grid.
    property bool altKeypad: false
    property bool isGraphView: false
    /// Digits typed and not yet played.
    property string typed: ""
    /// The last typed entry was not a result of the game.
    property bool typedRefused: false

    readonly property bool baccarat: UIWrapper.baccarat
    readonly property var summary: UIWrapper.summary

    function money(hundredths) { return (hundredths / 100).toFixed(2) }

    /// Plays what was typed; a value that is not a result is refused on screen.
    function playTyped() {
        const value = page.typed === "" ? NaN : Number(page.typed)
        page.typed = ""
        if (Number.isInteger(value) && value >= 0 && value <= 36) {
            page.typedRefused = false
            UIWrapper.play(value)
        } else {
            page.typedRefused = true
            refusedTimer.restart()
        }
    }

    Keys.onPressed: function (event) {
        if (event.key === Qt.Key_Z && (event.modifiers & Qt.ControlModifier)) {
            page.typed = ""
            UIWrapper.unplay()
        } else if (page.baccarat && [Qt.Key_T, Qt.Key_P, Qt.Key_B].indexOf(event.key) >= 0) {
            UIWrapper.play([Qt.Key_T, Qt.Key_P, Qt.Key_B].indexOf(event.key))
        } else if (!page.baccarat && event.key >= Qt.Key_0 && event.key <= Qt.Key_9) {
            if (page.typed.length < 2)
                page.typed += String(event.key - Qt.Key_0)
            page.typedRefused = false
        } else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (page.typed !== "")
                page.playTyped()
        } else if (event.key === Qt.Key_Backspace) {
            page.typed = page.typed.slice(0, -1)
        } else if (event.key === Qt.Key_Delete && page.typed === "") {
            UIWrapper.unplay()
        } else if (event.key === Qt.Key_Escape) {
            page.typed = ""
        } else {
            return
        }
        event.accepted = true
    }
    StackView.onActivated: page.forceActiveFocus()
    Component.onCompleted: page.forceActiveFocus()

    Timer { id: refusedTimer; interval: 1500; onTriggered: page.typedRefused = false }

    headerActions: [
        RoundButton {
            objectName: "keypadToggle"
            visible: !page.baccarat
            focusPolicy: Qt.NoFocus
            icon.source: Theme.icon(page.altKeypad ? "apps" : "casino")
            Accessible.name: page.altKeypad ? qsTr("Grille des numéros") : qsTr("Cylindre")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: page.altKeypad = !page.altKeypad
        },
        RoundButton {
            objectName: "settingsButton"
            focusPolicy: Qt.NoFocus
            icon.source: Theme.icon("settings")
            Accessible.name: qsTr("Réglages")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            onClicked: UINavigator.enterPage("/settings")
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        NumberGrid {
            objectName: "numberGrid"
            visible: !page.baccarat && !page.altKeypad
            Layout.fillWidth: true
        }
        Racetrack {
            objectName: "racetrack"
            visible: !page.baccarat && page.altKeypad
            Layout.fillWidth: true
        }
        BaccaratKeys {
            objectName: "baccaratKeys"
            visible: page.baccarat
            Layout.fillWidth: true
        }

        // The bet and the money.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: dashboard.implicitHeight + 10
            radius: Theme.radiusSmall
            color: Theme.surface
            border.color: Theme.border

            RowLayout {
                id: dashboard
                objectName: "dashboard"
                anchors.fill: parent
                anchors.leftMargin: Theme.spacing
                anchors.rightMargin: Theme.spacing
                spacing: Theme.spacing

                Label { text: qsTr("Mise : ") + page.money(page.summary.mise); Layout.fillWidth: true }
                Label { text: qsTr("Spins : ") + page.summary.played; Layout.fillWidth: true }
                Label { text: qsTr("N° : ") + page.summary.toPlay; visible: !page.baccarat; Layout.fillWidth: true }
                Label { text: qsTr("Jeton : ") + page.money(page.summary.jeton); Layout.fillWidth: true }
                Label {
                    id: profit
                    objectName: "profitLabel"
                    readonly property var details: UIWrapper.currentMontanteDetails
                    text: qsTr("Profit : ") + page.money(page.summary.profit)
                    color: page.summary.profit < 0 ? Theme.danger : page.summary.profit > 0 ? Theme.accentHover : Theme.text
                    font.weight: Font.DemiBold
                    Layout.fillWidth: true
                    HoverHandler { id: profitHover }
                    ToolTip.visible: profitHover.hovered && Object.keys(details).length > 1
                    ToolTip.text: {
                        const lines = [details.name || ""]
                        for (const key in details) {
                            if (key !== "name")
                                lines.push(key + " : " + details[key])
                        }
                        return lines.join("\n")
                    }
                }
            }
        }

        // The results played, newest first, and what can be done to them.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2

            ListView {
                id: played
                objectName: "playedStrip"
                Layout.fillWidth: true
                Layout.preferredHeight: 26
                orientation: ListView.Horizontal
                spacing: 3
                clip: true
                model: UIWrapper.playedItems
                boundsBehavior: Flickable.StopAtBounds
                delegate: Rectangle {
                    required property int value
                    required property string colorName
                    required property int index
                    width: 26
                    height: 26
                    radius: 13
                    opacity: index === 0 ? 1 : 0.85
                    color: page.baccarat ? (value === 0 ? Theme.numberGreen : value === 1 ? "#2c5d8f" : Theme.numberRed)
                                         : colorName === "red" ? Theme.numberRed
                                         : colorName === "green" ? Theme.numberGreen : Theme.numberBlack
                    border.color: index === 0 ? Theme.text : Theme.border
                    Text {
                        anchors.centerIn: parent
                        text: page.baccarat ? ["T", "P", "B"][parent.value] || "" : String(parent.value)
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        font.weight: Font.DemiBold
                    }
                    Accessible.role: Accessible.StaticText
                    Accessible.name: String(value)
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: played.count === 0
                    text: qsTr("Aucun numéro joué")
                    color: Theme.textMuted
                }
            }
            RoundButton {
                objectName: "cancelButton"
                focusPolicy: Qt.NoFocus
                icon.source: Theme.icon("delete")
                enabled: page.summary.played > 0
                Accessible.name: qsTr("Retirer le dernier numéro")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name + " (Ctrl+Z)"
                onClicked: UIWrapper.unplay()
            }
            RoundButton {
                objectName: "truncateButton"
                focusPolicy: Qt.NoFocus
                icon.source: Theme.icon("content_cut")
                enabled: page.summary.played > 0
                Accessible.name: qsTr("Ne garder que les derniers numéros")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                onClicked: UIWrapper.truncatePlayedItems()
            }
        }

        // The game's buttons, and the number being typed.
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing

            Button {
                objectName: "pauseButton"
                visible: !page.summary.suspended
                focusPolicy: Qt.NoFocus
                text: qsTr("Pause")
                icon.source: Theme.icon("pause")
                onClicked: UIWrapper.suspend()
            }
            Button {
                objectName: "resumeButton"
                visible: page.summary.suspended
                focusPolicy: Qt.NoFocus
                text: qsTr("Reprendre")
                icon.source: Theme.icon("play_arrow")
                highlighted: true
                onClicked: UIWrapper.resume()
            }
            Button {
                objectName: "resetMontanteButton"
                focusPolicy: Qt.NoFocus
                text: qsTr("Annuler")
                icon.source: Theme.icon("undo")
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Les montantes repartent de leur première mise")
                onClicked: UIWrapper.resetMontante()
            }
            Item { Layout.fillWidth: true }
            Rectangle {
                objectName: "typedEntry"
                implicitWidth: typedRow.implicitWidth + 16
                implicitHeight: Theme.controlHeight
                radius: Theme.radiusSmall
                color: page.typedRefused ? Theme.danger : Theme.surface
                border.color: page.activeFocus ? Theme.accent : Theme.border
                Accessible.role: Accessible.StaticText
                Accessible.name: typedLabel.text
                HoverHandler { id: typedHover }
                ToolTip.visible: typedHover.hovered
                ToolTip.text: page.baccarat
                              ? qsTr("Clavier : T, P ou B joue un coup ; Ctrl+Z ou Suppr retire le dernier.")
                              : qsTr("Clavier : tapez un numéro puis Entrée ; Retour arrière corrige ; Ctrl+Z ou Suppr retire le dernier numéro.")
                Row {
                    id: typedRow
                    anchors.centerIn: parent
                    spacing: 4
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Saisie")
                        color: Theme.textMuted
                    }
                    Label {
                        id: typedLabel
                        objectName: "typedLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.typedRefused ? qsTr("Refusé") : (page.typed === "" ? "–" : page.typed)
                        font.weight: Font.DemiBold
                        color: page.typedRefused ? Theme.text : Theme.text
                    }
                }
            }
        }

        PlannedContent {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            heading: qsTr("Les méthodes")
            lines: [qsTr("La liste des méthodes, leurs écarts et leurs scores"),
                    qsTr("Les modes de jeu, la courbe des gains et les notifications")]
        }
        Item { Layout.fillHeight: true }
    }
}
