/*
 * Gathers a frame's quads from back to front into batches that share a material, between a Begin
 * that empties the list and the reading of its spans. Layers mark ranges of those quads and
 * batches, and their counts are filled in only when EndLayer runs.
 */
#include "engine/canvas/drawing/DrawList.h"

#include <algorithm>
#include <optional>

namespace Engine {

bool DrawList::Layer::IsAtRest(const Box& screen) const {
    constexpr float unnoticeable = 1e-4f;
    // The shift is measured against the screen: at a width of 1920 it must stay below 0.192.
    return alpha >= 1.0f && glm::length(toShown.xAxis - Vec2(1.0f, 0.0f)) < unnoticeable &&
           glm::length(toShown.yAxis - Vec2(0.0f, 1.0f)) < unnoticeable &&
           glm::length(toShown.origin) < unnoticeable * screen.Width() && clip.Contains(screen);
}

void DrawList::Begin(Vec2 screenSize) {
    screen = {{}, screenSize};
    quads.clear();
    batches.clear();
    layers.clear();
    sealedBatches = 0;
    isInLayer = false;
    coversScreen = false;
}

void DrawList::Add(const Quad& quad, const Material& material) {
    const auto [left, right] =
        std::minmax({quad[0].position.x, quad[1].position.x, quad[2].position.x, quad[3].position.x});
    const auto [bottom, top] =
        std::minmax({quad[0].position.y, quad[1].position.y, quad[2].position.y, quad[3].position.y});
    const Box shown = Box{{left, bottom}, {right, top}}.Intersection(material.clip);
    if (shown.IsEmpty()) {
        return;
    }
    // A tilted quad can leave corners bare although its bounding box contains the screen, so the
    // first edge must be level.
    if (material.isOpaque && quad[0].position.y == quad[1].position.y && shown.Contains(screen) &&
        (!isInLayer || layers.back().IsAtRest(screen))) {
        // Begin clears the layers too, so the open one is copied first and then reopened at quad
        // 0.
        const std::optional<Layer> open = isInLayer ? std::optional(layers.back()) : std::nullopt;
        Begin(screen.max);
        coversScreen = true;
        if (open) {
            BeginLayer(open->id, open->toShown, open->alpha, open->clip);
        }
    }
    // Also true for an empty list, 0 == 0, which keeps back() from being called on no batches.
    if (batches.size() == sealedBatches || batches.back().material != material) {
        batches.push_back({material, quads.size(), 0});
    }
    ++batches.back().quadCount;
    quads.push_back(quad);
}

void DrawList::BeginLayer(const void* id, const Affine2& toShown, float alpha, const Box& clip) {
    EndLayer();
    layers.push_back({.id = id,
                      .toShown = toShown,
                      .alpha = alpha,
                      .clip = clip,
                      .firstQuad = quads.size(),
                      .firstBatch = batches.size()});
    sealedBatches = batches.size();
    isInLayer = true;
}

void DrawList::EndLayer() {
    if (!isInLayer) {
        return;
    }
    isInLayer = false;
    Layer& layer = layers.back();
    layer.quadCount = quads.size() - layer.firstQuad;
    layer.batchCount = batches.size() - layer.firstBatch;
    if (layer.quadCount == 0) {
        layers.pop_back();
    }
    // Later quads of the same material must start a new batch, not join the layer's last.
    sealedBatches = batches.size();
}

}  // namespace Engine
