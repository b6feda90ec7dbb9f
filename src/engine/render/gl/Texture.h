#pragma once

#include "engine/render/gl/Name.h"

#include <glm/vec2.hpp>

namespace Engine {
struct Picture;
}

namespace Engine::Gl {

enum class TextureFormat { Rgba, Red, Depth };
enum class Filter { Nearest, Bilinear, Mipmapped };

/// A 2D texture, clamped at its edges. A picture's top row lies at v = 0; a render target's bottom row does.
class Texture {
public:
    /// Its content is undefined until it is written or drawn into.
    explicit Texture(glm::ivec2 size, TextureFormat format = TextureFormat::Rgba, Filter filter = Filter::Bilinear);
    explicit Texture(const Picture& picture, Filter filter = Filter::Bilinear);

    /// Replaces the part of an RGBA texture whose first texel is `corner`.
    void Write(glm::ivec2 corner, const Picture& picture);
    void Bind(int unit = 0) const;
    /// Changes how a texture without mipmaps is sampled.
    void SetFilter(Filter filter);

    glm::ivec2 Size() const { return size; }
    unsigned Id() const { return texture.Get(); }

private:
    Name texture;
    glm::ivec2 size;
};

}  // namespace Engine::Gl
