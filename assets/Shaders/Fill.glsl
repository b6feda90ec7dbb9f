// One colour all over.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
uniform vec4 _Color;

void main() { fragment = _Color; }
#endif
