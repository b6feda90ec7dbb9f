#pragma once

#include "engine/canvas/Box.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Sheet;

/// A corner of a quad on the screen.
struct CanvasVertex {
    Vec2 position{};
    Vec2 uv{};
    glm::u8vec4 color{};  // premultiplied
    float greyness = 0.0f;

    bool operator==(const CanvasVertex&) const = default;
};

/// One frame of the canvas: quads from back to front, in as few draw calls as their order allows.
class DrawList {
public:
    using Quad = std::array<CanvasVertex, 4>;

    /// What the quads of one draw call have in common.
    struct Material {
        Sheet* sheet = nullptr;  // none: flat colour
        Box clip;
        bool isOpaque = false;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    void Begin(Vec2 screenSize);
    /// Leaves out a quad that lies outside the material's clip; one that hides the whole screen drops all before it.
    void Add(const Quad& quad, const Material& material);

    const Box& Screen() const { return screen; }
    std::span<const Quad> Quads() const { return quads; }
    std::span<const Batch> Batches() const { return batches; }
    /// True when nothing behind the canvas can show.
    bool CoversScreen() const { return coversScreen; }

private:
    Box screen;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    bool coversScreen = false;
};

}  // namespace Engine
