#pragma once

#include "engine/core/Math.h"

#include <glm/vec4.hpp>

#include <limits>

namespace Engine {

/// A rectangle that grows to hold all that is added to it, in pixels from the bottom left.
class ScreenArea {
public:
    void Add(Vec2 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Rect& rect) {
        Add(rect.Min());
        Add(rect.Max());
    }
    void Add(const ScreenArea& area) {
        if (!area.IsEmpty()) {
            Add(area.min);
            Add(area.max);
        }
    }
    bool IsEmpty() const { return min.x > max.x; }
    void AddEverything() {
        Add(Vec2(std::numeric_limits<float>::lowest()));
        Add(Vec2(std::numeric_limits<float>::max()));
    }

    /// Whole pixels, `margin` more to each side, within a screen of that size: x, y, width and height.
    glm::ivec4 Pixels(IVec2 screenSize, int margin) const {
        if (IsEmpty()) {
            return {0, 0, 0, 0};
        }
        const auto inside = [&](Vec2 point) { return IVec2(glm::clamp(point, Vec2(0.0f), Vec2(screenSize))); };
        const IVec2 low = inside(glm::floor(min) - static_cast<float>(margin));
        const IVec2 high = inside(glm::ceil(max) + static_cast<float>(margin));
        return {low, high - low};
    }

private:
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max{std::numeric_limits<float>::lowest()};
};

}  // namespace Engine
