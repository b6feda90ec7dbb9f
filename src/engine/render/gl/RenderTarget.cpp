/*
 * Directs drawing into the window or into a texture, and copies pixels between such targets by
 * blitting. Binding a target also attaches the right depth texture and sets the viewport, so a
 * depth borrowed for one pass is gone at the next plain bind. Both copies first reset the
 * fixed-function state and end with the destination bound for reading and drawing alike.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/render/gl/State.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Engine::Gl {

RenderTarget::RenderTarget(const Description& description) : size(description.size) {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    framebuffer = Name(id, [](GLuint value) { glDeleteFramebuffers(1, &value); });
    // The colour is still empty here, so this only binds the framebuffer, and the attachment below
    // lands on it.
    Bind();
    color.emplace(size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
    if (description.hasDepth) {
        depth.emplace(size, TextureFormat::Depth, Filter::Nearest);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw into this kind of texture");
    }
}

void RenderTarget::Bind() const {
    BindWithDepthOf(*this);
}

void RenderTarget::BindWithDepthOf(const RenderTarget& other) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    // Only a target with textures takes attachments; the window's framebuffer has the name 0 and
    // refuses them. Attaching 0 removes a depth left by an earlier pass.
    if (color) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, other.depth ? other.depth->Id() : 0,
                               0);
    }
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& destination) const {
    // A blit obeys the scissor test, so a scissor left on would cut the copy short.
    State{}.Apply();
    destination.Bind();
    // Binding the destination took over the reading side too, so it is pointed back at this
    // target.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destination.size.x, destination.size.y, GL_COLOR_BUFFER_BIT,
                      size == destination.size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, destination.framebuffer.Get());
}

void RenderTarget::CopyPartTo(const RenderTarget& destination, glm::ivec4 area, bool withDepth) const {
    if (destination.size != size || (withDepth && !(depth && destination.depth))) {
        throw std::logic_error(
            "a part is copied only between targets of one size, with depth only between two that have it");
    }
    State{}.Apply();
    Bind();  // with its own depth, which a pass may have swapped for another's
    destination.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
    // Blits take corners rather than sizes: an area of 10, 20, 30, 40 ends at 40, 60.
    const glm::ivec2 high(area.x + area.z, area.y + area.w);
    glBlitFramebuffer(area.x, area.y, high.x, high.y, area.x, area.y, high.x, high.y,
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0U), GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, destination.framebuffer.Get());
}

}  // namespace Engine::Gl
