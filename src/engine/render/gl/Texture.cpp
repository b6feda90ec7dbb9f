/*
 * Creates 2D textures with storage of a fixed size, fills them from pictures and sets how they are
 * sampled. Creating, writing and changing the filter all bind the texture to unit 0 and leave it
 * there, replacing what that unit held.
 */
#include "engine/render/gl/Texture.h"

#include "engine/render/Picture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Engine::Gl {
namespace {

GLenum StorageOf(TextureFormat format) {
    switch (format) {
        case TextureFormat::Red: return GL_R8;
        case TextureFormat::Depth: return GL_DEPTH_COMPONENT24;
        case TextureFormat::Rgba: break;
    }
    return GL_RGBA8;
}

}  // namespace

Texture::Texture(glm::ivec2 size, TextureFormat format, Filter filter) : size(size) {
    GLuint id = 0;
    glGenTextures(1, &id);
    texture = Name(id, [](GLuint value) { glDeleteTextures(1, &value); });
    Bind();
    const bool mipmapped = filter == Filter::Mipmapped;
    // Enough levels to halve the longer side down to one texel: 256 by 64 gives 9.
    const auto levels =
        mipmapped ? static_cast<GLsizei>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(format), size.x, size.y);
    const GLint sampling = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Shrinking picks the nearest level and filters within it; enlarging has no smaller level to
    // use, so it is plain bilinear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::SetFilter(Filter filter) {
    Bind();
    // Mipmapped is treated as Bilinear here.
    const GLint sampling = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
}

Texture::Texture(const Picture& picture, Filter filter) : Texture(picture.size, TextureFormat::Rgba, filter) {
    Write({0, 0}, picture);
    if (filter == Filter::Mipmapped) {
        // Needs the binding that Write left, and must follow it, since the smaller levels are
        // computed from the one just written.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::Write(glm::ivec2 corner, const Picture& picture) {
    Bind();
    // Four bytes a texel keep every row on OpenGL's default alignment of four.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.pixels.data());
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture.Get());
}

}  // namespace Engine::Gl
