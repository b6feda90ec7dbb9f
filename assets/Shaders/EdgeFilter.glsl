// Smooths jagged edges after the fact, by blending along the direction in which brightness does not change.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
const float Reach = 0.9;       // texels to either side
const float Threshold = 0.06;  // gentler slopes are left sharp

float Brightness(float x, float y) {
    return dot(texture(_MainTex, uv + vec2(x, y) * _TexelSize), vec4(0.3, 0.59, 0.11, 0.5));
}

void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 edge = vec2(falling - rising, rising + falling);
    vec2 along = edge / max(length(edge), Threshold) * Reach * _TexelSize;
    fragment = (texture(_MainTex, uv + along) + texture(_MainTex, uv - along)) * 0.5;
}
#endif
