// Included by every shader that covers its whole target.

#ifdef VERTEX
layout(location = 0) in vec2 position;
out vec2 uv;

void main() {
    uv = position * 0.5 + 0.5;
#ifdef BEHIND
    gl_Position = vec4(position, 1.0, 1.0);  // as far as depth reaches, behind all that has been drawn
#else
    gl_Position = vec4(position, 0.0, 1.0);
#endif
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform vec2 _TexelSize;  // of _MainTex

in vec2 uv;
out vec4 fragment;
#endif
