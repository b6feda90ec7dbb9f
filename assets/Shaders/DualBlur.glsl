// Dual filtering: pass 0 blurs while halving a texture, pass 1 while doubling it.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
uniform float _Offset;  // texels, on a screen 960 pixels high; the blur keeps its look on any other
uniform vec2 _ScreenSize;

vec4 Ring(vec2 arm) {
    vec2 texel = _TexelSize * _Offset * _ScreenSize.y / 960.0;
    vec2 across = vec2(-arm.y, arm.x);
    return texture(_MainTex, uv + arm * texel) + texture(_MainTex, uv - arm * texel) +
           texture(_MainTex, uv + across * texel) + texture(_MainTex, uv - across * texel);
}

void main() {
#ifdef PASS_0
    fragment = (texture(_MainTex, uv) * 4.0 + Ring(vec2(1.0, 1.0))) / 8.0;
#else
    fragment = Ring(vec2(0.7, 0.0)) / 4.0;
#endif
}
#endif
