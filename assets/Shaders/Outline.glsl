// A pulsing line with a glow, wherever the blurred silhouette reaches beyond the sharp one.
#include "Shaders/FullScreen"

#ifdef FRAGMENT
uniform sampler2D _OutlineRenderTexture;
uniform sampler2D _OutlineBluredTexture;
uniform vec2 _ScreenSize;
uniform vec4 _LineColor;
uniform vec4 _GlowColor;
uniform float _PulseSpeed;  // radians a second
uniform float _UnscaledTime;

void main() {
    // Half a texel off centre, the bilinear filter smooths the silhouette's steps.
    float inside = texture(_OutlineRenderTexture, uv + 0.5 / _ScreenSize).a;
    float nearness = texture(_OutlineBluredTexture, uv).a;
    float pulse = 0.5 + 0.5 * sin(_UnscaledTime * _PulseSpeed);
    float lineStart = mix(0.22, 0.13, pulse);
    float line = smoothstep(lineStart, lineStart + 0.07, nearness);
    float glow = smoothstep(0.0, lineStart * 0.6, nearness);
    vec4 color = mix(vec4(_GlowColor.rgb, 1.0) * _GlowColor.a * glow, vec4(_LineColor.rgb, 1.0) * _LineColor.a, line);
    fragment = color * (1.0 - inside);
}
#endif
