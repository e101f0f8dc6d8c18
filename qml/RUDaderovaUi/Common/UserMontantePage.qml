import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import Theme

// "/settings/montantes/user": the player's own progressions, created, edited
// and removed here; each one is offered for every bet type.
AppPage {
    id: page
    title: qsTr("Montantes personnelles")

    /// The progressions as [{ name, montanteId }].
    property var montantes: UIWrapper.getUserMontantes()
    /// The one being edited, -1 for a new one.
    property int montanteId: -1
    property string error

    // A new progression: one chip, back to the first step after a win, one
    // step further after a loss, no recovery.
    readonly property var defaults: [
        { name: "name", type: "string", value: "" },
        { name: "steps", type: "string", value: "1,2,3,4,5" },
        { name: "nbPaliersBack", type: "int", value: -9999 },
        { name: "nbPaliersBackPerte", type: "int", value: 1 },
        { name: "recupEnabled", type: "bool", value: false },
        { name: "recupLossDivider", type: "int", value: 3 },
        { name: "nbToursMontante", type: "int", value: 4 },
        { name: "recupRecompute", type: "bool", value: false },
        { name: "nbWinRecalcul", type: "int", value: 3 }
    ]

    function edit(id) {
        page.montanteId = id
        page.error = ""
        editor.reset()
        editor.parameters = id >= 0 ? UIWrapper.getMontanteParameters(id) : page.defaults
    }
    /// The reason the edited progression cannot be saved, else "".
    function problem(values) {
        // The name: not empty, nor a progression of the program's, nor another
        // of the player's, whatever its case.
        const named = UIWrapper.userMontanteNameProblem(String(values.name).trim(), page.montanteId)
        if (named !== "")
            return named
        if (!/^\s*[1-9][0-9]{0,6}(\s*,\s*[1-9][0-9]{0,6})*\s*$/.test(values.steps))
            return qsTr("Les paliers sont des nombres entiers positifs séparés par des virgules.")
        return ""
    }
    function save() {
        const values = {}
        for (const p of editor.edited())
            values[p.name] = p.value
        page.error = problem(values)
        if (page.error !== "")
            return -1
        values.name = String(values.name).trim()
        values.steps = values.steps.replace(/\s/g, "")
        const id = UIWrapper.upsertUserMontante(page.montanteId, values)
        if (id < 0) {
            page.error = qsTr("La montante n'a pas été enregistrée.")
            return -1
        }
        page.montantes = UIWrapper.getUserMontantes()
        edit(id)
        return id
    }

    Component.onCompleted: edit(montantes.length > 0 ? montantes[0].montanteId : -1)

    Flickable {
        anchors.fill: parent
        anchors.margins: Theme.margin
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            width: parent.width
            spacing: Theme.spacing

            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                ComboBox {
                    id: chooser
                    objectName: "montanteChooser"
                    Accessible.name: qsTr("Montante")
                    enabled: page.montantes.length > 0
                    model: page.montantes.map(m => m.name)
                    displayText: page.montanteId < 0 ? qsTr("Nouvelle montante") : currentText
                    currentIndex: page.montantes.findIndex(m => m.montanteId === page.montanteId)
                    onActivated: index => page.edit(page.montantes[index].montanteId)
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "newMontanteButton"
                    text: qsTr("Nouvelle")
                    icon.source: Theme.icon("add")
                    onClicked: page.edit(-1)
                }
            }

            MethodParameters {
                id: editor
                objectName: "montanteEditor"
                Layout.fillWidth: true
            }

            Label {
                objectName: "montanteError"
                visible: page.error !== ""
                text: page.error
                color: Theme.danger
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: Theme.spacing
                Layout.fillWidth: true
                Button {
                    objectName: "removeMontanteButton"
                    text: qsTr("Supprimer")
                    icon.source: Theme.icon("delete")
                    enabled: page.montanteId >= 0
                    onClicked: {
                        UIWrapper.removeUserMontante(page.montanteId)
                        page.montantes = UIWrapper.getUserMontantes()
                        page.edit(page.montantes.length > 0 ? page.montantes[0].montanteId : -1)
                    }
                }
                Item { Layout.fillWidth: true }
                Button {
                    objectName: "saveMontanteButton"
                    text: qsTr("Enregistrer")
                    icon.source: Theme.icon("save")
                    highlighted: true
                    onClicked: page.save()
                }
            }
        }
    }
}
