/*
 * Turns a description of blending, depth, culling and scissor into OpenGL calls. Every switch is
 * set on each call, whatever was set before, and the clears go through the same path because
 * glClear obeys the depth mask and the scissor.
 */
#include "engine/render/gl/State.h"

#include <GLES3/gl3.h>

namespace Engine::Gl {
namespace {

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

void State::Apply() const {
    Switch(GL_BLEND, blend != Blend::Off);
    if (blend == Blend::Multiply) {
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
    } else if (blend == Blend::Under) {
        // The new colour is weighted by one minus the alpha already there: nothing shows where
        // that is 1, all of it where it is 0.
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    // Equal depths pass, so a surface can be drawn again over itself.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_POLYGON_OFFSET_FILL, depth == Depth::TestRedrawn);
    glPolygonOffset(-1.0f, -4.0f);  // one pixel's worth of slope, and a few steps of rounding
    Switch(GL_CULL_FACE, cullBackFaces);
    glFrontFace(GL_CW);
    Switch(GL_SCISSOR_TEST, scissor.has_value());
    if (scissor) {
        glScissor(scissor->x, scissor->y, scissor->z, scissor->w);
    }
}

void Clear(std::optional<glm::vec4> color, bool clearDepth) {
    // With depth writes off, glClear would leave the depth as it was.
    State{.depth = Depth::TestAndWrite}.Apply();
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear((color ? GL_COLOR_BUFFER_BIT : 0U) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0U));
}

void ClearPart(glm::vec4 color, glm::ivec4 area) {
    // The viewport does not limit glClear, but the scissor does.
    State{.scissor = area}.Apply();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace Engine::Gl
