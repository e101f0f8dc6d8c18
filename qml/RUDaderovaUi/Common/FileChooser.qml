import QtQuick
import QtQuick.Controls
import QtQuick.Controls.impl
import QtQuick.Layouts
import QtCore
import Qt.labs.folderlistmodel
import Qt.labs.settings as Labs
import RUDaderovaModel
import Theme

// Chooses a file to open or a name to save under, in the program's own look
// and within its small window: folders first, then the files the filters keep.
// A name or a path may be typed too (absolute, from "~" or from the folder
// listed); a folder typed is listed. Saving onto a file that exists asks for a
// second click.
Popup {
    id: chooser

    property string title
    /// Saving: a name is typed (or a file clicked); opening: a file is clicked or typed.
    property bool saving: false
    property var nameFilters: ["*"]
    /// Added to a typed name that has no extension.
    property string defaultSuffix
    /// The name proposed when saving.
    property string fileName
    /// The folder listed, as a file: URL. One that is not there gives way to the
    /// start folder: the list never shows another folder than the one named.
    property url folder: startFolder()

    /// The file chosen, as a file: URL.
    signal chosen(url file)

    /// The name in the field, with the suffix added when saving and its last
    /// part has none (a folder typed stays as it is).
    readonly property string finalName: {
        const name = nameField.text.trim()
        if (name === "" || !saving || defaultSuffix === "")
            return name
        const last = name.split(/[\\/]/).pop() // Windows paths may use either separator
        if (last === "" || last === "~" || last === "." || last === ".." || last.indexOf(".") >= 0
                || UIWrapper.locateFile(name, folder).isFolder)
            return name
        return name + "." + defaultSuffix
    }
    /// Where the name leads (UIWrapper.locateFile).
    readonly property var target: {
        void files.count // looked at again when the folder's content changes
        return UIWrapper.locateFile(finalName, folder)
    }
    /// The name is an existing file.
    readonly property bool exists: target.exists === true && target.isFolder !== true
    property bool confirmReplace: false

    // The folder a file was last chosen in ("folder"), kept for the next run.
    // Read and written at once, not through a property: every chooser of the
    // program sees the last choice of any other.
    Labs.Settings {
        id: remembered
        category: "fileChooser"
    }

    /// The folder last used when it is still there, else the documents folder
    /// when there is one, else home.
    function startFolder() {
        for (const candidate of [remembered.value("folder", ""),
                                 StandardPaths.locate(StandardPaths.DocumentsLocation, "", StandardPaths.LocateDirectory)]) {
            const place = UIWrapper.locateFile(candidate.toString(), "")
            if (place.isFolder)
                return place.url
        }
        return StandardPaths.writableLocation(StandardPaths.HomeLocation)
    }
    function accept() {
        const where = UIWrapper.locateFile(finalName, folder)
        if (where.url === undefined)
            return
        if (where.isFolder) {
            folder = where.url
            nameField.text = ""
            return
        }
        if (saving) {
            if (!where.folderExists)
                return
            if (where.exists && !confirmReplace) {
                confirmReplace = true
                return
            }
        } else if (!where.exists) {
            return
        }
        remembered.setValue("folder", where.folder.toString())
        chosen(where.url)
        close()
    }

    onFolderChanged: {
        if (!UIWrapper.locateFile(folder.toString(), "").isFolder) {
            const start = startFolder()
            if (start.toString() !== folder.toString())
                folder = start
        }
    }
    onAboutToShow: {
        folder = startFolder()
        nameField.text = saving ? fileName : ""
        confirmReplace = false
    }
    onOpened: nameField.forceActiveFocus()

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
                    // The style's padding is taller than the row: without this the
                    // name is drawn below the row's middle, out of its content box.
                    verticalPadding: 0
                    horizontalPadding: Theme.spacing
                    text: fileName
                    Accessible.name: fileName
                    Accessible.description: fileIsDir ? qsTr("Dossier") : qsTr("Fichier")
                    highlighted: !fileIsDir && nameField.text === fileName
                    background: Rectangle {
                        radius: Theme.radiusSmall
                        color: entry.highlighted ? Theme.surfaceRaised : entry.hovered ? Theme.surfaceHover : "transparent"
                        border.color: entry.highlighted ? Theme.accent : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: Theme.spacing
                        IconImage {
                            Accessible.ignored: true // the row's description says folder or file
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
            placeholderText: chooser.saving ? qsTr("Nom du fichier") : qsTr("Choisissez un fichier ou tapez son chemin")
            Accessible.name: placeholderText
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
                text: !chooser.saving || chooser.target.isFolder ? qsTr("Ouvrir")
                                                                 : chooser.confirmReplace ? qsTr("Remplacer") : qsTr("Enregistrer")
                highlighted: true
                // A folder is listed; a file opened when it exists, saved when its folder does.
                enabled: chooser.target.isFolder === true
                         || (chooser.saving ? chooser.target.folderExists === true : chooser.exists)
                onClicked: chooser.accept()
            }
        }
    }
}
