// A texture as it is.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
void main() { fragment = texture(_MainTex, uv); }
#endif
