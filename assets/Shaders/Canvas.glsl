// Quads of the canvas, in screen pixels with premultiplied colours. Without TEXTURED they are flat.

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float vertexGreyness;
uniform vec2 screenSize;
out vec2 uv;
flat out vec4 color;
flat out float greyness;

void main() {
    uv = vertexUv;
    color = vertexColor;
    greyness = vertexGreyness;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 uv;
flat in vec4 color;
flat in float greyness;
out vec4 result;
#ifdef TEXTURED
uniform sampler2D sheet;
#endif

void main() {
#ifdef TEXTURED
    result = texture(sheet, uv) * color;
#ifdef GREY
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), greyness);
#endif
#else
    result = color;
#endif
}
#endif
