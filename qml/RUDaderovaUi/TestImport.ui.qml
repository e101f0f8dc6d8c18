import QtQuick
import RUDaderovaModel

// Proves in the designer that the native module imports.
TestItem {
    width: 100
    height: 100
}
