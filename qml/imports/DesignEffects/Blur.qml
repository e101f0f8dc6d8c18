import QtQuick

// A blur, as a layer effect: `layer.enabled: true; layer.effect: Blur {}` on the
// item to blur (a backdrop behind a dialog, a screen that is not for now).
ShaderEffect {
    /// The layer's texture (set by the layer).
    property variant source
    /// How far each pixel spreads, in pixels.
    property real radius: 8
    property size pixel: Qt.size(1 / Math.max(1, width), 1 / Math.max(1, height))

    fragmentShader: "qrc:/qt/qml/RUDaderovaUi/imports/DesignEffects/shaders/blur.frag.qsb"
}
