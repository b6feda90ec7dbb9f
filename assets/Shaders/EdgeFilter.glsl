// Smooths jagged edges after the fact, by blending along the direction in which brightness does not change.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
const float Reach = 0.9;       // texels to either side
const float Threshold = 0.06;  // gentler slopes are left sharp

// The picture is as large as the target, so a pixel's own texel needs no filtering. Beyond its edges it goes on as
// its last row and column do.
vec4 Texel(ivec2 offset) {
    ivec2 texel = clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), textureSize(_MainTex, 0) - 1);
    return texelFetch(_MainTex, texel, 0);
}

void main() {
    const vec4 Weights = vec4(0.3, 0.59, 0.11, 0.5);
    vec4 middle = Texel(ivec2(0, 0));
    vec4 left = Texel(ivec2(-1, 0));
    vec4 right = Texel(ivec2(1, 0));
    vec4 below = Texel(ivec2(0, -1));
    vec4 above = Texel(ivec2(0, 1));
    // Twice the slope of brightness, turned a quarter: the way along the edge, in texels.
    vec2 edge = vec2(dot(below - above, Weights), dot(right - left, Weights));
    vec2 along = edge / max(length(edge), Threshold) * Reach;
    // The mean of two bilinear samples at either end of `along`, from the texels that they would blend: less than a
    // texel away, each end blends the middle, one neighbour on each axis and the diagonal between them.
    vec2 share = abs(along);
    ivec2 diagonal = ivec2(1, along.x * along.y < 0.0 ? -1 : 1);
    vec4 diagonals = Texel(diagonal) + Texel(-diagonal);
    fragment = (1.0 - share.x) * (1.0 - share.y) * middle + share.x * (1.0 - share.y) * 0.5 * (left + right) +
               (1.0 - share.x) * share.y * 0.5 * (below + above) + share.x * share.y * 0.5 * diagonals;
}
#endif
