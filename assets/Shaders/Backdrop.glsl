// The picture behind the world, cropped about its centre to cover the screen.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
uniform vec2 _VisibleShare;
uniform float _Shade;

void main() {
    fragment = texture(_MainTex, (uv - 0.5) * vec2(_VisibleShare.x, -_VisibleShare.y) + 0.5);
    fragment.rgb *= 1.0 - _Shade;
}
#endif
