import QtQuick
import QtQuick.Controls
import Theme

// A narrow whole-number entry for the rows of a list, where a spin box's
// buttons would leave no room for the name. Taken when editing ends.
TextField {
    id: field
    property int value
    property int from: 0
    property int to: 999
    /// The player entered a new value.
    signal valueModified()

    implicitWidth: 56
    horizontalAlignment: TextInput.AlignHCenter
    inputMethodHints: Qt.ImhDigitsOnly
    validator: IntValidator { bottom: field.from; top: field.to }
    text: String(value)
    onEditingFinished: {
        const entered = parseInt(text, 10)
        if (acceptableInput && entered !== value) {
            value = entered
            valueModified()
        }
        text = Qt.binding(() => String(field.value))
    }
}
