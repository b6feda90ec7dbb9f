// A mesh in plain white: the mask that an outline is made from.

#ifdef VERTEX
layout(location = 0) in vec3 position;

uniform mat4 _Model;
uniform mat4 _ViewProjection;

void main() { gl_Position = _ViewProjection * (_Model * vec4(position, 1.0)); }
#endif

#ifdef FRAGMENT
out vec4 fragment;

void main() { fragment = vec4(1.0); }
#endif
