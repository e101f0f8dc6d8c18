import QtQuick

// Shades of grey, as a layer effect: `layer.enabled: true; layer.effect:
// Grayscale {}` on an item that is not in play (a paused game's keypad).
ShaderEffect {
    /// The layer's texture (set by the layer).
    property variant source
    /// 0 keeps the colours, 1 takes them all away.
    property real strength: 1

    fragmentShader: "qrc:/qt/qml/RUDaderovaUi/imports/DesignEffects/shaders/grayscale.frag.qsb"
}
