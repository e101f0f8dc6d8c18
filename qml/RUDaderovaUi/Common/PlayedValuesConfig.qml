import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// The history ("permanence"): copy it out, paste one in, the same through a
// text file, keep only its end, and the size of the short-term sample.
ColumnLayout {
    id: section
    spacing: Theme.spacing

    /// What the last file import or export reported, naming the file ("" when
    /// it went well).
    property string fileError
    /// What the last paste or import did ("" before one).
    property string addReport

    /// Says what an import did, in the screen's language.
    function describeAdd(report) {
        let text = qsTr("Résultats ajoutés : %1. Lignes ignorées (pas un résultat) : %2.")
            .arg(report.added).arg(report.skipped)
        if (report.refused > 0)
            text += " " + qsTr("Refusés par la limite de jeu : %1.").arg(report.refused)
        if (report.stopped)
            text = qsTr("Import interrompu.") + " " + text
        return text
    }

    Connections {
        target: UIWrapper
        function onPlayedItemsStringAdded(report) {
            section.addReport = section.describeAdd(report)
        }
    }

    /// Reads a history file into the paste dialog, where the player confirms it.
    function importFrom(location) {
        const read = UIWrapper.readPlayedItemsFile(location)
        section.fileError = read.error !== undefined ? read.error : ""
        if (read.error !== undefined)
            return false
        addText.text = read.text
        addDialog.progress = -1
        addDialog.open()
        return true
    }
    function exportTo(location) {
        section.fileError = UIWrapper.writePlayedItemsFile(location)
        return section.fileError === ""
    }

    FileChooser {
        id: importDialog
        objectName: "importHistoryChooser"
        title: qsTr("Importer une permanence")
        nameFilters: ["*.txt"]
        onChosen: file => section.importFrom(file.toString())
    }
    FileChooser {
        id: exportDialogFile
        objectName: "exportHistoryChooser"
        title: qsTr("Exporter une permanence")
        saving: true
        nameFilters: ["*.txt"]
        defaultSuffix: "txt"
        fileName: qsTr("permanence")
        onChosen: file => section.exportTo(file.toString())
    }

    RowLayout {
        spacing: Theme.spacing
        Layout.fillWidth: true
        Button {
            objectName: "exportHistoryButton"
            text: qsTr("Exporter une permanence")
            Layout.fillWidth: true
            onClicked: {
                exportText.text = UIWrapper.getPlayedItemsString()
                exportDialog.open()
            }
        }
        Button {
            objectName: "addHistoryButton"
            text: qsTr("Ajouter une permanence")
            Layout.fillWidth: true
            onClicked: {
                addText.text = ""
                addDialog.progress = -1
                addDialog.open()
            }
        }
    }

    RowLayout {
        spacing: Theme.spacing
        Layout.fillWidth: true
        Button {
            objectName: "importHistoryFileButton"
            text: qsTr("Importer un fichier")
            icon.source: Theme.icon("folder_open")
            Layout.fillWidth: true
            onClicked: importDialog.open()
        }
        Button {
            objectName: "exportHistoryFileButton"
            text: qsTr("Exporter dans un fichier")
            icon.source: Theme.icon("save")
            Layout.fillWidth: true
            onClicked: exportDialogFile.open()
        }
    }
    Label {
        objectName: "historyAddReport"
        visible: section.addReport !== ""
        text: section.addReport
        color: Theme.text
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Layout.fillWidth: true
    }
    Label {
        objectName: "historyFileError"
        visible: section.fileError !== ""
        text: section.fileError
        color: Theme.danger
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    Label { text: qsTr("Réduction de permanence"); font.weight: Font.DemiBold }
    RowLayout {
        spacing: Theme.spacing
        Layout.fillWidth: true
        Label { text: qsTr("Garder les derniers numéros"); Layout.fillWidth: true }
        SpinBox {
            id: keep
            objectName: "keepSpinBox"
            Accessible.name: qsTr("Garder les derniers numéros")
            from: 0
            to: 5000
            editable: true
            value: UIWrapper.engineConfig.truncateCount
        }
        Button {
            objectName: "applyReductionButton"
            text: qsTr("Appliquer")
            highlighted: true
            onClicked: {
                UIWrapper.engineConfig.truncateCount = keep.value
                UIWrapper.truncatePlayedItems(keep.value)
                UINavigator.goBackToPage("/home")
            }
        }
    }

    Label { text: qsTr("Permanence court terme"); font.weight: Font.DemiBold }
    RowLayout {
        spacing: Theme.spacing
        Layout.fillWidth: true
        Label { text: qsTr("Taille d'échantillon"); Layout.fillWidth: true }
        SpinBox {
            objectName: "shortTermSpinBox"
            Accessible.name: qsTr("Taille d'échantillon")
            from: 5
            to: 500
            editable: true
            value: UIWrapper.engineConfig.shortTermCount
            onValueModified: UIWrapper.engineConfig.shortTermCount = value
        }
    }

    Popup {
        id: exportDialog
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: parent ? parent.width - 2 * Theme.margin : 400
        modal: true
        padding: Theme.margin
        background: Rectangle { color: Theme.surface; radius: Theme.radius; border.color: Theme.border }
        contentItem: ColumnLayout {
            spacing: Theme.spacing
            Label { text: qsTr("Exporter une permanence"); font.pixelSize: Theme.fontSizeLarge; font.weight: Font.DemiBold }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 220
                TextArea {
                    id: exportText
                    readOnly: true
                    color: Theme.text
                    font: Theme.font
                    background: Rectangle { color: Theme.background; radius: 4 }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button { text: qsTr("Copier"); onClicked: { exportText.selectAll(); exportText.copy(); exportText.deselect() } }
                Button { text: qsTr("Annuler"); onClicked: exportDialog.close() }
                Button { text: qsTr("Valider"); highlighted: true; onClicked: exportDialog.close() }
            }
        }
    }

    Popup {
        id: addDialog
        objectName: "addHistoryDialog"
        /// Results played so far, -1 before "Valider".
        property int progress: -1
        property int total: 0
        property bool cancelled: false
        parent: Overlay.overlay
        // Escape closes it too: whichever way it closes, a running import stops.
        onClosed: cancelled = true
        anchors.centerIn: parent
        width: parent ? parent.width - 2 * Theme.margin : 400
        modal: true
        padding: Theme.margin
        closePolicy: Popup.CloseOnEscape
        background: Rectangle { color: Theme.surface; radius: Theme.radius; border.color: Theme.border }
        contentItem: ColumnLayout {
            spacing: Theme.spacing
            Label { text: qsTr("Ajouter une permanence"); font.pixelSize: Theme.fontSizeLarge; font.weight: Font.DemiBold }
            Label { text: qsTr("Un numéro par ligne, le plus ancien en premier."); color: Theme.textMuted }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                TextArea {
                    id: addText
                    objectName: "addHistoryText"
                    color: Theme.text
                    font: Theme.font
                    background: Rectangle { color: Theme.background; radius: 4 }
                }
            }
            RowLayout {
                spacing: 4
                Button { text: qsTr("Couper"); onClicked: addText.cut() }
                Button { text: qsTr("Copier"); onClicked: addText.copy() }
                Button { text: qsTr("Coller"); onClicked: addText.paste() }
            }
            ProgressBar {
                visible: addDialog.progress >= 0
                from: 0
                to: Math.max(1, addDialog.total)
                value: addDialog.progress
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Button {
                    objectName: "addHistoryCancel"
                    text: qsTr("Annuler")
                    onClicked: addDialog.close()
                }
                Button {
                    objectName: "addHistoryValidate"
                    text: qsTr("Valider")
                    highlighted: true
                    enabled: addDialog.progress < 0
                    onClicked: {
                        addDialog.cancelled = false
                        addDialog.progress = 0
                        section.addReport = ""
                        UIWrapper.addPlayedItemsString(addText.text, function (done, total) {
                            const goOn = !addDialog.cancelled
                            addDialog.progress = done
                            addDialog.total = total
                            if (done >= total)
                                addDialog.close()
                            return goOn
                        })
                    }
                }
            }
        }
    }
}
