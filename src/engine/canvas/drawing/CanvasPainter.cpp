#include "engine/canvas/drawing/CanvasPainter.h"

#include "engine/canvas/drawing/Atlas.h"
#include "engine/canvas/drawing/DrawList.h"
#include "engine/render/gl/State.h"

#include <cstddef>

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

CanvasPainter::CanvasPainter(std::string_view shader)
    : textured("canvas", shader, "TEXTURED"), flat("flat canvas", shader),
      geometry(sizeof(CanvasVertex),
               {{2, offsetof(CanvasVertex, position)},
                {2, offsetof(CanvasVertex, uv)},
                {4, offsetof(CanvasVertex, color), Gl::Attribute::Type::UnitByte},
                {1, offsetof(CanvasVertex, greyness)}},
               Gl::Geometry::Usage::Stream) {}

void CanvasPainter::Paint(const DrawList& list) {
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
    for (const auto& [material, firstQuad, quadCount] : list.Batches()) {
        const Gl::Program& program = material.sheet != nullptr ? textured : flat;
        program.Use();
        program.Set("screenSize", list.Screen().Size());
        if (material.sheet != nullptr) {
            program.Set("sheet", material.sheet->Upload());
        }
        const glm::ivec2 corner = glm::round(material.clip.min);
        Gl::State{.blend = material.isOpaque ? Gl::Blend::Off : Gl::Blend::Premultiplied,
                  .scissor = glm::ivec4(corner, glm::ivec2(glm::round(material.clip.max)) - corner)}
            .Apply();
        geometry.Draw(firstQuad * QuadIndices.size(), quadCount * QuadIndices.size());
    }
}

}  // namespace Engine
