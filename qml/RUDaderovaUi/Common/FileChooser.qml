import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtCore
import Qt.labs.folderlistmodel
import Theme

// Chooses a file to open or a name to save under, in the program's own look
// and within its small window: folders first, then the files the filters keep.
// Saving onto a file that exists asks for a second click.
Popup {
    id: chooser

    property string title
    /// Saving: a name is typed (or a file clicked); opening: a file is clicked.
    property bool saving: false
    property var nameFilters: ["*"]
    /// Added to a typed name that has no extension.
    property string defaultSuffix
    /// The name proposed when saving.
    property string fileName
    property url folder: StandardPaths.writableLocation(StandardPaths.DocumentsLocation)

    /// The file chosen, as a file: URL.
    signal chosen(url file)

    /// The name in the field, with the suffix added when it has none.
    readonly property string finalName: {
        const name = nameField.text.trim()
        if (name === "" || !saving || defaultSuffix === "" || name.indexOf(".") >= 0)
            return name
        return name + "." + defaultSuffix
    }
    readonly property bool exists: finalName !== "" && files.count >= 0 && files.status === FolderListModel.Ready
                                   && files.indexOf(fileUrl(finalName)) >= 0
    property bool confirmReplace: false

    function fileUrl(name) {
        const base = folder.toString()
        return base + (base.endsWith("/") ? "" : "/") + encodeURIComponent(name)
    }
    function accept() {
        if (finalName === "" || finalName.indexOf("/") >= 0)
            return
        if (saving && exists && !confirmReplace) {
            confirmReplace = true
            return
        }
        if (!saving && !exists)
            return
        chosen(fileUrl(finalName))
        close()
    }

    onAboutToShow: {
        nameField.text = saving ? fileName : ""
        confirmReplace = false
    }

    parent: Overlay.overlay
    x: Theme.margin
    y: Theme.headerHeight
    width: parent ? parent.width - 2 * Theme.margin : 400
    height: parent ? parent.height - Theme.headerHeight - Theme.margin : 560
    modal: true
    focus: true
    padding: Theme.margin
    closePolicy: Popup.CloseOnEscape
    background: Rectangle { color: Theme.surface; radius: Theme.radius; border.color: Theme.border }

    contentItem: ColumnLayout {
        spacing: Theme.spacing

        Label {
            text: chooser.title
            font.pixelSize: Theme.fontSizeLarge
            font.weight: Font.DemiBold
        }
        RowLayout {
            spacing: Theme.spacing
            Layout.fillWidth: true
            RoundButton {
                objectName: "parentFolderButton"
                icon.source: Theme.icon("arrow_back")
                rotation: 90
                enabled: files.parentFolder.toString() !== ""
                Accessible.name: qsTr("Dossier parent")
                ToolTip.visible: hovered
                ToolTip.text: Accessible.name
                onClicked: chooser.folder = files.parentFolder
            }
            Label {
                objectName: "folderPath"
                text: decodeURIComponent(chooser.folder.toString().replace(/^file:\/\//, ""))
                color: Theme.textMuted
                elide: Text.ElideLeft
                Layout.fillWidth: true
            }
        }
        Rectangle {
            color: Theme.background
            radius: Theme.radiusSmall
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: list
                objectName: "fileList"
                anchors.fill: parent
                anchors.margins: 2
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                model: FolderListModel {
                    id: files
                    folder: chooser.folder
                    nameFilters: chooser.nameFilters
                    showDirsFirst: true
                    showDotAndDotDot: false
                    caseSensitive: false
                }
                delegate: ItemDelegate {
                    id: entry
                    required property string fileName
                    required property url fileUrl
                    required property bool fileIsDir
                    objectName: "file_" + fileName
                    width: list.width
                    height: 28
                    text: fileName
                    highlighted: !fileIsDir && nameField.text === fileName
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: entry.highlighted ? Theme.surfaceRaised : entry.hovered ? Theme.surfaceHover : "transparent"
                        border.color: entry.highlighted ? Theme.accent : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: Theme.spacing
                        IconImage {
                            source: Theme.icon(entry.fileIsDir ? "folder_open" : "list")
                            color: entry.fileIsDir ? Theme.warning : Theme.textMuted
                            sourceSize: Qt.size(Theme.iconSize - 4, Theme.iconSize - 4)
                        }
                        Label {
                            text: entry.fileName
                            elide: Text.ElideMiddle
                            Layout.fillWidth: true
                        }
                    }
                    onClicked: {
                        if (fileIsDir) {
                            chooser.folder = fileUrl
                        } else {
                            nameField.text = fileName
                            chooser.confirmReplace = false
                        }
                    }
                    onDoubleClicked: if (!fileIsDir) chooser.accept()
                }
                Label {
                    anchors.centerIn: parent
                    visible: list.count === 0
                    text: qsTr("Aucun fichier ici.")
                    color: Theme.textMuted
                }
            }
        }
        TextField {
            id: nameField
            objectName: "fileNameField"
            placeholderText: chooser.saving ? qsTr("Nom du fichier") : qsTr("Choisissez un fichier")
            Accessible.name: placeholderText
            readOnly: !chooser.saving
            Layout.fillWidth: true
            onTextEdited: chooser.confirmReplace = false
            onAccepted: chooser.accept()
        }
        Label {
            objectName: "replaceWarning"
            visible: chooser.confirmReplace
            text: qsTr("%1 existe déjà : cliquez encore pour le remplacer.").arg(chooser.finalName)
            color: Theme.warning
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: Theme.spacing
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "cancelFileButton"
                text: qsTr("Annuler")
                onClicked: chooser.close()
            }
            Button {
                objectName: "acceptFileButton"
                text: chooser.saving ? (chooser.confirmReplace ? qsTr("Remplacer") : qsTr("Enregistrer")) : qsTr("Ouvrir")
                highlighted: true
                enabled: chooser.finalName !== "" && (chooser.saving || chooser.exists)
                onClicked: chooser.accept()
            }
        }
    }
}
