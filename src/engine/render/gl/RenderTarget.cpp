#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Gl {

RenderTarget::RenderTarget(const Description& description)
    : size(description.size), color(std::in_place, size, description.format) {
    if (description.hasDepth) {
        depth.emplace(size, TextureFormat::Depth, Filter::Nearest);
    }
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    framebuffer = Name(id, [](GLuint value) { glDeleteFramebuffers(1, &value); });
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw into this kind of texture");
    }
}

void RenderTarget::Bind() const {
    BindWithDepthOf(*this);
}

void RenderTarget::BindWithDepthOf(const RenderTarget& other) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    if (color) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, other.depth ? other.depth->Id() : 0,
                               0);
    }
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(const RenderTarget& destination) const {
    destination.Bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, destination.size.x, destination.size.y, GL_COLOR_BUFFER_BIT,
                      size == destination.size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, destination.framebuffer.Get());
}

Picture RenderTarget::ReadPixels() const {
    auto picture = Picture::Blank(size);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));
    }
    return picture;
}

}  // namespace Engine::Gl
