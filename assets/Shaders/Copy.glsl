// A texture as large as the target, as it is: each pixel its own texel, unfiltered.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
void main() { fragment = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }
#endif
