#pragma once

#include "engine/canvas/Affine2.h"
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

    /// Quads that are painted together into a picture, which is shown over those before them placed by `toShown`, at
    /// `alpha` and within `clip`. The quads are as the branch stands at rest; their batches are theirs alone.
    struct Layer {
        const void* id = nullptr;  // the same from frame to frame while the layer lasts
        Affine2 toShown;
        float alpha = 1.0f;
        Box clip;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
        std::size_t firstBatch = 0;
        std::size_t batchCount = 0;

        /// Shown where its quads lie, whole and within the whole screen of `screen`.
        bool IsAtRest(const Box& screen) const;
    };

    void Begin(Vec2 screenSize);
    /// Leaves out a quad that lies outside the material's clip; one that hides the whole screen drops all before it,
    /// unless it is in a layer that is not at rest.
    void Add(const Quad& quad, const Material& material);
    /// The quads added until `EndLayer` make a layer; one with none is left out.
    void BeginLayer(const void* id, const Affine2& toShown, float alpha, const Box& clip);
    void EndLayer();

    const Box& Screen() const { return screen; }
    std::span<const Quad> Quads() const { return quads; }
    std::span<const Batch> Batches() const { return batches; }
    std::span<const Layer> Layers() const { return layers; }
    /// True when nothing behind the canvas can show.
    bool CoversScreen() const { return coversScreen; }

private:
    Box screen;
    std::vector<Quad> quads;
    std::vector<Batch> batches;
    std::vector<Layer> layers;
    std::size_t sealedBatches = 0;  // the batches before this take no more quads
    bool isInLayer = false;
    bool coversScreen = false;
};

}  // namespace Engine
