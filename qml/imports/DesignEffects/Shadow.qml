import QtQuick

// A soft shadow under an item: its shape, blurred, tinted and offset. Put it
// before the item, in the same parent, with the same geometry.
Item {
    id: shadow

    /// The item whose shape casts the shadow.
    required property Item source
    property color color: Qt.rgba(0, 0, 0, 0.45)
    /// How far the shadow spreads, in pixels.
    property real radius: 12
    property real offsetX: 0
    property real offsetY: 4

    readonly property real spread: Math.ceil(radius)

    x: source.x
    y: source.y
    width: source.width
    height: source.height

    ShaderEffectSource {
        id: shape
        sourceItem: shadow.source
        // Room around the item for the blur to spread into.
        sourceRect: Qt.rect(-shadow.spread, -shadow.spread, shadow.width + 2 * shadow.spread,
                            shadow.height + 2 * shadow.spread)
        visible: false
    }

    ShaderEffect {
        x: shadow.offsetX - shadow.spread
        y: shadow.offsetY - shadow.spread
        width: shadow.width + 2 * shadow.spread
        height: shadow.height + 2 * shadow.spread

        property variant source: shape
        property color color: shadow.color
        property real radius: shadow.radius
        property size pixel: Qt.size(1 / width, 1 / height)

        fragmentShader: "qrc:/qt/qml/RUDaderovaUi/imports/DesignEffects/shaders/shadow.frag.qsb"
    }
}
