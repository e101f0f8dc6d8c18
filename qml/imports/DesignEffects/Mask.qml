import QtQuick

// Shows an item only where a mask is opaque, as a layer effect:
// `layer.enabled: true; layer.effect: Mask { maskSource: shape }` with the mask
// an invisible item of the same size (a rounded rectangle for rounded corners).
ShaderEffect {
    /// The layer's texture (set by the layer).
    property variant source
    /// The shape: an item whose alpha keeps the source.
    required property Item mask
    property variant maskSource: ShaderEffectSource {
        sourceItem: mask
        hideSource: true
    }

    fragmentShader: "qrc:/qt/qml/RUDaderovaUi/imports/DesignEffects/shaders/mask.frag.qsb"
}
