import QtQuick
import QtTest
import QtCore
import Qt.labs.settings as Labs
import RUDaderovaModel
import RUDaderovaUi.Common

// The file chooser on a home without a documents folder (the test's home is an
// empty temporary folder): where it starts, typed names and paths, its rows.
TestCase {
    id: test
    name: "FileChooser"
    when: windowShown
    width: 430
    height: 650
    visible: true

    Component {
        id: opening
        Item {
            property alias chooser: chooser
            anchors.fill: parent
            FileChooser { id: chooser; title: "Ouvrir"; nameFilters: ["*.txt"] }
        }
    }
    Component {
        id: saving
        Item {
            property alias chooser: chooser
            anchors.fill: parent
            FileChooser { id: chooser; title: "Enregistrer"; saving: true; nameFilters: ["*.txt"]; defaultSuffix: "txt"; fileName: "partie" }
        }
    }
    // What the choosers remember between runs.
    Labs.Settings { id: memory; category: "fileChooser" }
    SignalSpy { id: chosen; signalName: "chosen" }

    readonly property string home: StandardPaths.writableLocation(StandardPaths.HomeLocation).toString().replace(/^file:\/\//, "")

    function init() {
        memory.setValue("folder", "") // nothing used yet, as on a new account
        chosen.clear()
    }
    function initTestCase() {
        // A few files to list and to type: histories written by the facade.
        for (const path of [home + "/in-home.txt", testDir + "/history.txt", testDir + "/other.txt"])
            verify(UIWrapper.writePlayedItemsFile(path) === "", path)
    }

    /// The first item under root whose objectName is name, delegates included.
    function findItem(root, name) {
        if (!root)
            return null
        if (root.objectName === name)
            return root
        const children = root.children !== undefined ? root.children : []
        for (let i = 0; i < children.length; ++i) {
            const found = findItem(children[i], name)
            if (found)
                return found
        }
        return null
    }
    function open(component) {
        const chooser = createTemporaryObject(component, test).chooser
        chosen.target = chooser
        chooser.open()
        tryCompare(chooser, "opened", true)
        return chooser
    }
    /// Types text into the name field as the player would, key by key.
    function type(chooser, text) {
        const field = findItem(chooser.contentItem, "fileNameField")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of text)
            keyClick(c)
        compare(field.text, text)
    }

    // No documents folder: home is listed, and named, not a folder that is not there.
    function test_startsAtHomeWithoutDocuments() {
        const chooser = open(opening)
        compare(chooser.folder.toString(), "file://" + home)
        compare(findItem(chooser.contentItem, "folderPath").text, home)
        tryVerify(() => findItem(chooser.contentItem, "file_in-home.txt") !== null)
        compare(findItem(chooser.contentItem, "fileList").count, 1)
    }

    // The folder a file was chosen in is where the next chooser starts, and a
    // folder no longer there gives way to home.
    function test_startsInTheFolderLastUsed() {
        let chooser = open(opening)
        chooser.folder = "file://" + testDir
        tryVerify(() => findItem(chooser.contentItem, "file_history.txt") !== null)
        mouseDoubleClickSequence(findItem(chooser.contentItem, "file_history.txt"))
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0].toString(), "file://" + testDir + "/history.txt")

        chooser = open(saving)
        compare(chooser.folder.toString(), "file://" + testDir)
        compare(findItem(chooser.contentItem, "folderPath").text, testDir)

        memory.setValue("folder", "file://" + testDir + "/gone")
        chooser = open(saving)
        compare(chooser.folder.toString(), "file://" + home)
        chooser.folder = "file://" + testDir + "/gone" // set by hand: the same
        compare(chooser.folder.toString(), "file://" + home)
    }

    function test_typedName_data() {
        return [
            {tag: "name in the folder", folder: "testDir", typed: "history.txt", file: "testDir/history.txt"},
            {tag: "path from the folder", folder: "home", typed: "./in-home.txt", file: "home/in-home.txt"},
            {tag: "absolute path", folder: "home", typed: "testDir/other.txt", file: "testDir/other.txt"},
            {tag: "path from home", folder: "testDir", typed: "~/in-home.txt", file: "home/in-home.txt"},
            {tag: "no such file", folder: "testDir", typed: "nothing.txt", file: ""},
            {tag: "no such folder", folder: "testDir", typed: "nowhere/history.txt", file: ""},
        ]
    }
    // A name or a path typed when opening: "Ouvrir" takes an existing file only.
    function test_typedName(data) {
        const expand = text => text.replace("testDir", testDir).replace(/^home/, home)
        const chooser = open(opening)
        chooser.folder = "file://" + expand(data.folder)
        type(chooser, data.typed.replace("testDir", testDir))
        const accept = findItem(chooser.contentItem, "acceptFileButton")
        compare(accept.enabled, data.file !== "")
        keyClick(Qt.Key_Return)
        if (data.file === "") {
            compare(chosen.count, 0)
            verify(chooser.opened)
            return
        }
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0].toString(), "file://" + expand(data.file))
        tryCompare(chooser, "opened", false)
    }

    // A folder typed is listed; ".." and "~" too.
    function test_typedFolder() {
        const chooser = open(opening)
        type(chooser, testDir)
        verify(findItem(chooser.contentItem, "acceptFileButton").enabled)
        keyClick(Qt.Key_Return)
        compare(chooser.folder.toString(), "file://" + testDir)
        compare(findItem(chooser.contentItem, "fileNameField").text, "")
        tryVerify(() => findItem(chooser.contentItem, "file_history.txt") !== null)
        type(chooser, "~")
        keyClick(Qt.Key_Return)
        compare(chooser.folder.toString(), "file://" + home)
        verify(chooser.opened)
        compare(chosen.count, 0)
    }

    // Saving under a typed path asks before replacing a file; a folder that is not
    // there takes nothing.
    function test_typedPathWhenSaving() {
        const chooser = open(saving)
        compare(findItem(chooser.contentItem, "fileNameField").text, "partie")
        const accept = findItem(chooser.contentItem, "acceptFileButton")
        type(chooser, "nowhere/partie")
        verify(!accept.enabled)
        type(chooser, testDir + "/history") // the suffix is added
        verify(accept.enabled)
        mouseClick(accept)
        verify(chooser.confirmReplace)
        verify(findItem(chooser.contentItem, "replaceWarning").visible)
        compare(chosen.count, 0)
        mouseClick(accept)
        compare(chosen.count, 1)
        compare(chosen.signalArguments[0][0].toString(), "file://" + testDir + "/history.txt")
    }

    // What the accessibility interface gives of each row is what is drawn: the
    // row where it is, named by its file, its name drawn within it.
    function test_rowPositions() {
        const chooser = open(opening)
        chooser.folder = "file://" + testDir
        const list = findItem(chooser.contentItem, "fileList")
        tryCompare(list, "count", 2)
        waitForRendering(list)
        for (const name of ["history.txt", "other.txt"]) {
            const row = findItem(chooser.contentItem, "file_" + name)
            const drawn = row.mapToGlobal(0, 0)
            const rowRect = Qt.rect(Math.round(drawn.x), Math.round(drawn.y), row.width, row.height)
            // The name a screen reader shows lies in the middle of the row.
            let label = null
            for (let i = 0; i < row.contentItem.children.length; ++i) {
                if (row.contentItem.children[i].text === name)
                    label = row.contentItem.children[i]
            }
            verify(label, name)
            const text = testSetup.accessible(label).rect
            verify(text.y >= rowRect.y && text.y + text.height <= rowRect.y + rowRect.height,
                   name + ": " + text + " in " + rowRect)
            fuzzyCompare(text.y + text.height / 2, rowRect.y + rowRect.height / 2, 1, name)
            // The row itself: where it is drawn, named by its file.
            const accessible = testSetup.accessible(row)
            compare(accessible.rect, rowRect, name)
            compare(accessible.name, name)
            compare(accessible.description, "Fichier")
        }
    }
}
