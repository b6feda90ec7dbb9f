// One direction of a Gaussian blur: nine texels from five bilinear look-ups.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
uniform vec2 _Step;

vec4 Pair(float distance) { return texture(_MainTex, uv + _Step * distance) + texture(_MainTex, uv - _Step * distance); }

void main() { fragment = texture(_MainTex, uv) * 0.2270 + Pair(1.3846) * 0.3162 + Pair(3.2308) * 0.0703; }
#endif
