#include "engine/canvas/drawing/DrawList.h"

#include <algorithm>

namespace Engine {

void DrawList::Begin(Vec2 screenSize) {
    screen = {{}, screenSize};
    quads.clear();
    batches.clear();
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
    if (material.isOpaque && quad[0].position.y == quad[1].position.y && shown.Contains(screen)) {
        Begin(screen.max);
        coversScreen = true;
    }
    if (batches.empty() || batches.back().material != material) {
        batches.push_back({material, quads.size(), 0});
    }
    ++batches.back().quadCount;
    quads.push_back(quad);
}

}  // namespace Engine
