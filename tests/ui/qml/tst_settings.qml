import QtQuick
import QtTest
import RUDaderovaModel
import RUDaderovaUi.Common

// The settings sections that act on the game.
TestCase {
    id: test
    name: "Settings"
    when: windowShown
    width: 430
    height: 500
    visible: true

    Component {
        id: history
        PlayedValuesConfig { width: 406 }
    }

    function init() {
        UIWrapper.restart()
    }

    function test_reductionToNothing() {
        for (const value of [7, 8, 9])
            UIWrapper.play(value)
        tryCompare(UIWrapper.summary, "played", 3)
        const section = createTemporaryObject(history, test)
        const keep = findChild(section, "keepSpinBox")
        keep.value = 0
        mouseClick(findChild(section, "applyReductionButton"))
        tryCompare(UIWrapper.summary, "played", 0)
        compare(UIWrapper.engineConfig.truncateCount, 0)
        UIWrapper.engineConfig.truncateCount = 50
    }

    function test_pastedHistory() {
        const section = createTemporaryObject(history, test)
        mouseClick(findChild(section, "addHistoryButton"))
        const text = findChild(section, "addHistoryText")
        tryVerify(() => text && text.visible)
        text.text = "5\n\n40\r\n12\n"
        mouseClick(findChild(section, "addHistoryValidate"))
        tryCompare(UIWrapper.summary, "played", 2)
        compare(UIWrapper.getPlayedItemsString(), "5\n12\n")
    }
}
