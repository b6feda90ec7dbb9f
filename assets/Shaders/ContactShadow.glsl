// A soft ellipse that darkens the floor under a caster. See `Engine::ContactShadows`.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 offset;
layout(location = 2) in vec3 shape;
layout(location = 3) in float strength;

uniform mat4 _ViewProjection;

out vec2 fromMiddle;
flat out vec3 ellipse;
flat out float darkness;

void main() {
    gl_Position = _ViewProjection * vec4(position, 1.0);
    fromMiddle = offset;
    ellipse = shape;
    darkness = strength;
}
#endif

#ifdef FRAGMENT
uniform vec3 _ShadowColor;  // multiplies what lies in full shadow

in vec2 fromMiddle;
flat in vec3 ellipse;
flat in float darkness;

out vec4 fragment;

void main() {
    // How far outside the ellipse, along the way from its middle: exact for a circle, close for the rest.
    float away = length(fromMiddle);
    float scaled = length(fromMiddle / ellipse.xy);
    float outside = away - away / max(scaled, 0.001);
    float shadow = darkness * (1.0 - smoothstep(-0.5 * ellipse.z, ellipse.z, outside));
    fragment = vec4(mix(vec3(1.0), _ShadowColor, shadow), 1.0);
}
#endif
