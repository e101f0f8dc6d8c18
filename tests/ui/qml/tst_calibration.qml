import QtQuick
import QtTest
import RUDaderovaModel
import RUDaderovaUi.Roulette

// The calibration section's click delay, typed as a player types it.
TestCase {
    id: test
    name: "Calibration"
    when: windowShown
    width: 430
    height: 650
    visible: true

    Component { id: calibrationSection; CalibrateConfig { width: 406 } }

    property int delayBefore: 0

    function init() {
        delayBefore = UIWrapper.calibration.mouseClickDelay
        UIWrapper.calibration.specialDelayMode = false
        UIWrapper.calibration.mouseClickDelay = 30
    }
    function cleanup() {
        UIWrapper.calibration.mouseClickDelay = delayBefore
    }

    // Whether the edit is finished with Enter, by leaving the field, or not at
    // all (a click on the section around it keeps the focus in the field), the
    // delay typed is the one in force.
    function test_typedDelay_data() {
        return [
            { tag: "Enter", typed: "600", finish: Qt.Key_Return, applied: 600 },
            { tag: "Tab", typed: "600", finish: Qt.Key_Tab, applied: 600 },
            { tag: "click beside", typed: "600", finish: 0, applied: 600 },
            { tag: "smallest", typed: "10", finish: 0, applied: 10 },
            { tag: "largest", typed: "2000", finish: 0, applied: 2000 },
            { tag: "too short, clamped on Enter", typed: "5", finish: Qt.Key_Return, applied: 10 },
        ]
    }
    function test_typedDelay(data) {
        const section = createTemporaryObject(calibrationSection, test)
        const field = findChild(section, "clickDelay")
        verify(field)
        compare(field.value, 30)
        mouseClick(field.contentItem)
        tryVerify(() => field.contentItem.activeFocus)
        keySequence(StandardKey.SelectAll)
        for (const character of data.typed)
            keyClick(character)
        if (data.finish)
            keyClick(data.finish)
        else
            mouseClick(section, 5, 5)
        tryCompare(UIWrapper.calibration, "mouseClickDelay", data.applied)
        compare(field.value, data.applied)
    }

    // The field says the unit its number is in.
    function test_delayUnit() {
        const section = createTemporaryObject(calibrationSection, test)
        const field = findChild(section, "clickDelay")
        verify(field.Accessible.name.indexOf("(ms)") >= 0, field.Accessible.name)
    }
}
