#include "engine/canvas/drawing/CanvasPainter.h"

#include "engine/canvas/drawing/Atlas.h"
#include "engine/render/gl/State.h"

#include <algorithm>
#include <cstddef>

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

/// How many quads both begin with.
template <class T>
std::size_t SameFront(const std::vector<T>& one, const std::vector<T>& other) {
    const auto [end, _] = std::ranges::mismatch(one, other);
    return static_cast<std::size_t>(end - one.begin());
}

}  // namespace

CanvasPainter::CanvasPainter(std::string_view shader)
    : textured("canvas", shader, "TEXTURED"), greyed("greyed canvas", shader, "TEXTURED GREY"),
      flat("flat canvas", shader), geometry(sizeof(CanvasVertex),
                                            {{2, offsetof(CanvasVertex, position)},
                                             {2, offsetof(CanvasVertex, uv)},
                                             {4, offsetof(CanvasVertex, color), Gl::Attribute::Type::UnitByte},
                                             {1, offsetof(CanvasVertex, greyness)}},
                                            Gl::Geometry::Usage::Stream) {}

void CanvasPainter::Paint(const DrawList& list, const Gl::RenderTarget& target, const DrawList* successor) {
    for (std::size_t quad = indices.size() / QuadIndices.size(); quad < list.Quads().size(); ++quad) {
        for (const std::uint32_t corner : QuadIndices) {
            indices.push_back(static_cast<std::uint32_t>(quad * 4) + corner);
        }
    }
    geometry.Upload(list.Quads(), std::span(indices).first(list.Quads().size() * QuadIndices.size()));

    // Writing to a texture between two draw calls would make the driver finish the first one.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.material.sheet != nullptr) {
            batch.material.sheet->Upload();
        }
    }
    Stamps(list, stamps);
    const std::size_t count = stamps.size();
    const std::size_t stable = SameFront(stamps, lastStamps);
    quadsPainted = 0;

    const glm::ivec2 size = glm::round(list.Screen().Size());
    if (!list.CoversScreen()) {
        kept.reset();  // what lies behind such a list changes under it, as the world does in a level
    }
    if (!kept || kept->Size() != size || SameFront(stamps, keptStamps) < keptStamps.size()) {
        keptStamps.clear();
    }
    std::size_t front = keptStamps.size();
    // More has stood still since the last frame: keep that too. A list shown again looks still, but the list that
    // replaces it shares only its front part.
    std::size_t lasting = stable;
    if (successor != nullptr) {
        Stamps(*successor, successorStamps);
        lasting = std::min(lasting, SameFront(stamps, successorStamps));
    }
    if (list.CoversScreen() && lasting > front) {
        if (!kept || kept->Size() != size) {
            kept.emplace(Gl::RenderTarget::Description{size});
        }
        kept->Bind();
        PaintQuads(list, front, lasting);
        quadsPainted += lasting - front;
        keptStamps.assign(stamps.begin(), stamps.begin() + static_cast<std::ptrdiff_t>(lasting));
        front = lasting;
    }
    if (front > 0) {
        kept->CopyTo(target);
    } else {
        target.Bind();
    }
    PaintQuads(list, front, count);
    quadsPainted += count - front;
    std::swap(stamps, lastStamps);
}

void CanvasPainter::Stamps(const DrawList& list, std::vector<Stamp>& into) const {
    into.clear();
    for (const auto& [material, firstQuad, quadCount] : list.Batches()) {
        const std::uint64_t texture = material.sheet != nullptr ? material.sheet->Serial() : 0;
        for (std::size_t quad = firstQuad; quad < firstQuad + quadCount; ++quad) {
            into.push_back({list.Quads()[quad], material.clip, material.isOpaque, texture});
        }
    }
}

void CanvasPainter::PaintQuads(const DrawList& list, std::size_t begin, std::size_t end) {
    for (const auto& [material, firstQuad, quadCount] : list.Batches()) {
        const std::size_t first = std::max(firstQuad, begin);
        const std::size_t last = std::min(firstQuad + quadCount, end);
        if (first >= last) {
            continue;
        }
        const auto quads = list.Quads().subspan(first, last - first);
        const bool isGrey =
            std::ranges::any_of(quads, [](const DrawList::Quad& quad) { return quad[0].greyness > 0.0f; });
        const Gl::Program& program = material.sheet == nullptr ? flat : isGrey ? greyed : textured;
        program.Use();
        program.Set("screenSize", list.Screen().Size());
        if (material.sheet != nullptr) {
            program.Set("sheet", material.sheet->Upload());
        }
        const glm::ivec2 corner = glm::round(material.clip.min);
        Gl::State{.blend = material.isOpaque ? Gl::Blend::Off : Gl::Blend::Premultiplied,
                  .scissor = glm::ivec4(corner, glm::ivec2(glm::round(material.clip.max)) - corner)}
            .Apply();
        geometry.Draw(first * QuadIndices.size(), (last - first) * QuadIndices.size());
    }
}

}  // namespace Engine
