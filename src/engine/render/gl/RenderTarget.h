#pragma once

#include "engine/render/gl/Texture.h"

#include <optional>

namespace Engine::Gl {

/// Something to draw into: the window, or a texture with an optional depth texture.
class RenderTarget {
public:
    struct Description {
        glm::ivec2 size{1};
        bool hasDepth = false;

        bool operator==(const Description&) const = default;
    };

    /// The window's own buffer, which has no textures to read.
    static RenderTarget Window(glm::ivec2 size) { return RenderTarget(size); }
    explicit RenderTarget(const Description& description);

    /// Sends what is drawn next to the whole of this target.
    void Bind() const;
    /// As `Bind`, with another target's depth of the same size standing in for its own.
    void BindWithDepthOf(const RenderTarget& other) const;
    /// Copies this target's colour over the whole of `destination`, and leaves that bound. Changes the `State`.
    void CopyTo(const RenderTarget& destination) const;
    /// Copies a part of this target onto the same pixels of `destination`, which has its size and, `withDepth`, a
    /// depth of its own as this has, and leaves that bound. Changes the `State`.
    void CopyPartTo(const RenderTarget& destination, glm::ivec4 area, bool withDepth) const;

    glm::ivec2 Size() const { return size; }
    const Texture& Color() const { return color.value(); }
    Texture& Color() { return color.value(); }

private:
    explicit RenderTarget(glm::ivec2 size) : size(size) {}

    glm::ivec2 size;
    std::optional<Texture> color;
    std::optional<Texture> depth;
    Name framebuffer;
};

}  // namespace Engine::Gl
