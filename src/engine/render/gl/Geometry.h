#pragma once

#include "engine/render/gl/Name.h"

#include <cstdint>
#include <initializer_list>
#include <span>

namespace Engine::Gl {

/// One field of a vertex. Its place in the list given to `Geometry` is its `layout(location = N)` in the shader.
struct Attribute {
    enum class Type { Float, UnitByte };  // UnitByte: 0 to 255, read as 0 to 1

    int components = 0;
    std::size_t offset = 0;
    Type type = Type::Float;
};

/// Indexed triangles on the graphics card: a vertex array with its two buffers.
class Geometry {
public:
    enum class Usage { Static, Stream };

    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes, Usage usage = Usage::Static);

    template <std::ranges::contiguous_range Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw() const { Draw(0, indexCount); }
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    Name vertexArray;
    Name vertexBuffer;
    Name indexBuffer;
    Usage usage;
    std::size_t indexCount = 0;
};

}  // namespace Engine::Gl
