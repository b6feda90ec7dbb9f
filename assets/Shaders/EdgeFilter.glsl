// Smooths jagged edges after the fact, by blending along the direction in which brightness does not change.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
const float Reach = 0.9;       // texels to either side
const float Threshold = 0.06;  // gentler slopes are left sharp

// The picture is as large as the target, so a pixel's own texel needs no filtering. Beyond its edges it goes on as
// its last row and column do.
float Brightness(int x, int y) {
    ivec2 texel = clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(_MainTex, 0) - 1);
    return dot(texelFetch(_MainTex, texel, 0), vec4(0.3, 0.59, 0.11, 0.5));
}

void main() {
    // Twice the slope of brightness, turned a quarter: the way along the edge.
    vec2 edge = vec2(Brightness(0, -1) - Brightness(0, 1), Brightness(1, 0) - Brightness(-1, 0));
    vec2 along = edge / max(length(edge), Threshold) * Reach * _TexelSize;
    fragment = (texture(_MainTex, uv + along) + texture(_MainTex, uv - along)) * 0.5;
}
#endif
