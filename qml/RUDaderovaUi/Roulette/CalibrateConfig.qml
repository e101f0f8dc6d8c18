import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import RUDaderovaModel
import RUDaderovaUi.Common
import Theme

// The calibration of the casino's table: the chips, the table's
// peculiarities, the click delay, and six phases in which the player clicks
// the reference spots of the casino's window, captured outside this one.
ColumnLayout {
    id: page
    spacing: Theme.spacing / 2

    readonly property var calibration: UIWrapper.calibration
    readonly property bool chipsReady: calibration.jeton_1 !== undefined && calibration.jeton_1.active

    // The phases: the keys of their steps and the text of each step.
    function phases() {
        const chips = []
        for (let n = 1; n <= 8; ++n) {
            if (calibration["jeton_" + n].active)
                chips.push({ key: "jeton_" + n, text: qsTr("Cliquez au centre du jeton %1").arg(n) })
        }
        const square = name => qsTr("Cliquez au centre de la case '%1' sur le tapis").arg(name)
        return [
            { title: qsTr("Calibration des jetons"), steps: chips },
            { title: qsTr("Calibration des numéros"),
              steps: [1, 3, 19, 21, 34, 36].map(n => ({ key: "n" + n, text: square(n) })) },
            { title: qsTr("Calibration des CS"), steps: [
                  { key: "cs_r", text: square(qsTr("Rouge")) }, { key: "cs_n", text: square(qsTr("Noir")) },
                  { key: "cs_p", text: square(qsTr("Pair")) }, { key: "cs_i", text: square(qsTr("Impair")) },
                  { key: "cs_1_18", text: square("1-18") }, { key: "cs_19_36", text: square("19-36") },
                  { key: "dz1", text: square(qsTr("1ère 12")) }, { key: "dz3", text: square(qsTr("3e 12")) },
                  { key: "cl1", text: square(qsTr("colonne 1")) }, { key: "cl3", text: square(qsTr("colonne 3")) }] },
            { title: qsTr("Calibration des sixains"),
              steps: [1, 4, 6].map(n => ({ key: "sx" + n, text: square(qsTr("sixain %1").arg(n)) })) },
            { title: qsTr("Calibration des transversales"),
              steps: [1, 7, 12].map(n => ({ key: "t" + n, text: square(qsTr("transversale %1").arg(n)) })) },
            { title: qsTr("Calibration autres"),
              steps: [{ key: "x_dbl", text: qsTr("Cliquez au centre du bouton doubler") }] }
        ]
    }
    /// Opens a phase (0 to 5); for the tests and tools as for the buttons.
    function startPhase(index) {
        phase.open(phases()[index])
        return phase
    }
    /// Writes one field of a spot, the others kept.
    function writeItem(key, changes) {
        const item = calibration[key]
        calibration[key] = Object.assign({ itemId: item.itemId, value: item.value, x: item.x, y: item.y,
                                           active: item.active }, changes)
    }

    Label { text: qsTr("Jetons"); font.weight: Font.DemiBold }
    Repeater {
        model: 8
        delegate: RowLayout {
            id: chipRow
            required property int index
            readonly property string key: "jeton_" + (index + 1)
            readonly property var item: page.calibration[key]
            spacing: Theme.spacing
            Layout.fillWidth: true
            CheckBox {
                objectName: "chipActive" + (chipRow.index + 1)
                text: qsTr("Jeton %1").arg(chipRow.index + 1)
                checked: chipRow.item.active
                Layout.fillWidth: true
                onToggled: page.writeItem(chipRow.key, { active: checked })
            }
            MoneySpinBox {
                objectName: "chipValue" + (chipRow.index + 1)
                Accessible.name: qsTr("Valeur du jeton %1").arg(chipRow.index + 1)
                from: 1
                to: 1000000
                stepSize: 10
                value: chipRow.item.value
                onValueModified: page.writeItem(chipRow.key, { value: value })
            }
        }
    }

    SwitchRow {
        objectName: "toggleJetonMode"
        text: qsTr("Spécial Authentic")
        checked: page.calibration.toggleJetonMode
        Layout.fillWidth: true
        onToggled: checked => page.calibration.toggleJetonMode = checked
    }
    SwitchRow {
        objectName: "specialDelayMode"
        text: qsTr("Spécial Evolution")
        checked: page.calibration.specialDelayMode
        Layout.fillWidth: true
        onToggled: checked => page.calibration.specialDelayMode = checked
    }
    LabeledRow {
        text: qsTr("Délai de clic (ms)")
        Layout.fillWidth: true
        SpinBox {
            id: clickDelay
            objectName: "clickDelay"
            Accessible.name: qsTr("Délai de clic (ms)")
            from: 10
            to: 2000
            editable: true
            enabled: !page.calibration.specialDelayMode
            value: page.calibration.mouseClickDelay
            onValueModified: page.calibration.mouseClickDelay = value
            // A delay typed counts as soon as the field takes it: a click elsewhere
            // leaves the edit unfinished, and leaving the page would drop it.
            Connections {
                target: clickDelay.contentItem
                function onTextEdited() {
                    const input = clickDelay.contentItem
                    if (input.acceptableInput)
                        page.calibration.mouseClickDelay = clickDelay.valueFromText(input.text, clickDelay.locale)
                }
            }
        }
    }

    Label { text: qsTr("Calibration du tapis"); font.weight: Font.DemiBold; Layout.topMargin: Theme.spacing }
    Label {
        visible: !page.chipsReady
        text: qsTr("Activez au moins le jeton 1 pour calibrer le tapis.")
        color: Theme.textMuted
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.spacing
        rowSpacing: Theme.spacing / 2
        Layout.fillWidth: true
        Repeater {
            model: page.phases()
            delegate: Button {
                required property var modelData
                required property int index
                objectName: "phaseButton" + index
                text: modelData.title
                enabled: page.chipsReady
                Layout.fillWidth: true
                onClicked: page.startPhase(index)
            }
        }
    }
    Button {
        objectName: "testCalibrationButton"
        text: qsTr("Tester")
        icon.source: Theme.icon("mouse")
        enabled: page.chipsReady
        Layout.fillWidth: true
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Passe sur chaque case calibrée sans cliquer ; <Ctrl> arrête.")
        onClicked: UIWrapper.testCalibration()
    }

    // The captured coordinates, for the developer.
    ColumnLayout {
        visible: Theme.developer
        Layout.fillWidth: true
        Label { text: "Developer"; font.weight: Font.DemiBold }
        Repeater {
            model: phase.captured
            delegate: Label {
                required property var modelData
                text: modelData.key + " " + modelData.x + "," + modelData.y
                color: Theme.textMuted
            }
        }
    }

    // A phase: capture on while it is open; one captured click per step.
    Popup {
        id: phase
        objectName: "calibrationPhase"
        property string title
        property var steps: []
        /// [{ key, x, y }] in step order.
        property var captured: []
        readonly property bool complete: steps.length > 0 && captured.length === steps.length

        function open(definition) {
            title = definition.title
            steps = definition.steps
            captured = []
            visible = true
        }
        function confirm() {
            if (!complete)
                return false
            // Every spot of the phase off first, so that nothing is derived from a half-written map.
            for (const step of steps)
                page.writeItem(step.key, { active: false })
            for (const spot of captured)
                page.writeItem(spot.key, { x: spot.x, y: spot.y, active: true })
            close()
            return true
        }

        parent: Overlay.overlay
        x: Theme.margin
        y: Theme.headerHeight
        width: parent ? parent.width - 2 * Theme.margin : 400
        modal: false // the casino's window must take the clicks
        closePolicy: Popup.CloseOnEscape
        padding: Theme.margin
        background: Rectangle { color: Theme.surface; radius: Theme.radius; border.color: Theme.accent; border.width: 2 }
        onOpened: if (UIWrapper.mainWindow) UIWrapper.mainWindow.mouseCapture = true
        onClosed: if (UIWrapper.mainWindow) UIWrapper.mainWindow.mouseCapture = false

        Connections {
            target: UIWrapper.mainWindow
            enabled: phase.visible
            function onCapturedClick(position) {
                if (phase.captured.length < phase.steps.length)
                    phase.captured = phase.captured.concat([{ key: phase.steps[phase.captured.length].key,
                                                              x: position.x, y: position.y }])
            }
        }

        contentItem: ColumnLayout {
            spacing: Theme.spacing
            Label { text: phase.title; font.pixelSize: Theme.fontSizeLarge; font.weight: Font.DemiBold }
            Repeater {
                model: phase.steps
                delegate: RowLayout {
                    required property var modelData
                    required property int index
                    readonly property bool done: index < phase.captured.length
                    readonly property bool current: index === phase.captured.length
                    spacing: Theme.spacing
                    Layout.fillWidth: true
                    Rectangle {
                        implicitWidth: 10
                        implicitHeight: 10
                        radius: 5
                        color: done ? Theme.accent : current ? Theme.warning : Theme.border
                    }
                    Label {
                        text: modelData.text
                        color: current ? Theme.text : Theme.textMuted
                        font.weight: current ? Font.DemiBold : Font.Normal
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                    Label {
                        visible: done
                        text: done ? phase.captured[index].x + ", " + phase.captured[index].y : ""
                        color: Theme.textMuted
                    }
                }
            }
            RowLayout {
                spacing: Theme.spacing
                Layout.alignment: Qt.AlignRight
                Button {
                    text: qsTr("Recommencer")
                    enabled: phase.captured.length > 0
                    onClicked: phase.captured = []
                }
                Button {
                    objectName: "phaseCancel"
                    text: qsTr("Annuler")
                    onClicked: phase.close()
                }
                Button {
                    objectName: "phaseConfirm"
                    text: qsTr("Valider")
                    highlighted: true
                    enabled: phase.complete
                    onClicked: phase.confirm()
                }
            }
        }
    }
}
