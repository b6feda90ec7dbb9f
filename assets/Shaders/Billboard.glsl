// Tinted pictures in the world: the particles.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;

uniform mat4 _ViewProjection;

out vec2 uv;
out vec4 tint;

void main() {
    uv = corner;
    tint = color;
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;
out vec4 fragment;

void main() { fragment = texture(_MainTex, uv) * tint; }
#endif
