#version 440
// A soft shadow: the source's alpha blurred over a disc of the given radius
// (Gaussian weights, 9 x 9 taps), painted in one colour.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    float radius;
    vec2 pixel;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    float alpha = 0.0;
    float total = 0.0;
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            vec2 step = vec2(float(i), float(j)) / 4.0;
            float weight = exp(-2.0 * dot(step, step));
            alpha += texture(source, qt_TexCoord0 + step * radius * pixel).a * weight;
            total += weight;
        }
    }
    fragColor = color * (alpha / total) * qt_Opacity;
}
