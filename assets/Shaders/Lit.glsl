// Glossy, vertex-coloured surfaces under a key light, a fill light and a sky.
// Lighting is done on squared colours, a cheap stand-in for linear light.

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 color;

uniform mat4 _Model;
uniform mat4 _ViewProjection;
uniform vec4 _Tint;
uniform vec3 _ToCamera;
uniform vec3 _ToFill;
uniform vec3 _FillColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;

out vec3 albedo;
out vec3 ambient;
out vec3 worldNormal;

void main() {
    vec4 world = _Model * vec4(position, 1.0);
    gl_Position = _ViewProjection * world;
    worldNormal = normalize(mat3(_Model) * normal);
    albedo = color * color * _Tint.rgb * _Tint.rgb;
    // Light that changes slowly over a surface is left to the vertices.
    float rim = 1.0 - max(dot(worldNormal, _ToCamera), 0.0);
    ambient = mix(_GroundColor, _SkyColor, worldNormal.y * 0.5 + 0.5) +
              _FillColor * (max(dot(worldNormal, _ToFill), 0.0) + rim * rim * 0.6);
}
#endif

#ifdef FRAGMENT
uniform vec3 _ToKey;
uniform vec3 _Halfway;  // between the ways to the key light and to the camera
uniform vec3 _KeyColor;
uniform float _Gloss;

in vec3 albedo;
in vec3 ambient;
in vec3 worldNormal;

out vec4 fragment;

const float Wrap = 0.15;  // lets the key light reach a little round the form

void main() {
    vec3 normal = normalize(worldNormal);
    float diffuse = max(dot(normal, _ToKey) + Wrap, 0.0) / (1.0 + Wrap);
    vec3 lit = albedo * (_KeyColor * diffuse + ambient);

    // A broad sheen with a small bright spot inside it.
    float facing = max(dot(normal, _Halfway), 0.0);
    float sheen = facing / (16.0 - 15.0 * facing);
    float spot = smoothstep(0.968, 0.99, facing);
    // A flat face would catch the spot all over and lose its colour, so only what curves both ways gets all of it.
    float curvature = length(cross(dFdx(normal), dFdy(normal)));
    float roundness = mix(0.2, 1.0, smoothstep(0.0, 0.00006, curvature));
    float shine = _Gloss * roundness * (0.1 * sheen * sheen + 0.62 * spot * spot);
    fragment = vec4(sqrt(lit + shine), 1.0);
}
#endif
