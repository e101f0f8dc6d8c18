#version 440
// A blur: the source averaged over a disc of the given radius (Gaussian
// weights, 9 x 9 taps).
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float radius;
    vec2 pixel;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (int i = -4; i <= 4; ++i) {
        for (int j = -4; j <= 4; ++j) {
            vec2 step = vec2(float(i), float(j)) / 4.0;
            float weight = exp(-2.0 * dot(step, step));
            sum += texture(source, qt_TexCoord0 + step * radius * pixel) * weight;
            total += weight;
        }
    }
    fragColor = sum / total * qt_Opacity;
}
