import QtQuick
import QtQuick.Controls
import Theme

// An amount in hundredths, typed and shown in units with two decimals.
SpinBox {
    id: box
    editable: true
    from: 0
    to: 1000000000
    stepSize: 100

    validator: RegularExpressionValidator { regularExpression: /-?[0-9]{0,8}([.,][0-9]{0,2})?/ }
    textFromValue: function (value) { return Theme.money(value) }
    valueFromText: function (text) {
        const units = Number(text.replace(",", "."))
        return isNaN(units) ? box.value : Math.round(units * 100)
    }
    implicitWidth: 130
}
