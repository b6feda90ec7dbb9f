// The shadow map holds, along each ray of the key light, whether a caster is met (red) and how high it is (green).
// Unlike depth, both can be blurred, so a soft shadow costs its receiver a single look-up.

#ifdef VERTEX
layout(location = 0) in vec3 position;

uniform mat4 _Model;
uniform mat4 _WorldToShadow;

out float height;

void main() {
    gl_Position = _WorldToShadow * (_Model * vec4(position, 1.0));
    // What is too high still casts; what is too low, such as the floor, is clipped away.
    gl_Position.z = max(gl_Position.z, -1.0);
    height = 0.5 - gl_Position.z * 0.5;
}
#endif

#ifdef FRAGMENT
in float height;
out vec4 fragment;

void main() { fragment = vec4(1.0, height, 0.0, 1.0); }
#endif
