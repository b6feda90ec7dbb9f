#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Engine {

/// Distances from a rectangle's edges: left, bottom, right, top.
using Insets = Vec4;

/// An upright rectangle held by two corners, which is the form that layout and clipping work in. y is up.
struct Box {
    static Box Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

    /// The point that lies `fraction` of the way from `min` to `max` on each axis.
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    Box Part(const Box& fractions) const { return {PointAt(fractions.min), PointAt(fractions.max)}; }
    Box Shrunk(const Insets& by) const { return {min + Vec2(by.x, by.y), max - Vec2(by.z, by.w)}; }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }

    bool operator==(const Box&) const = default;

    Vec2 min{};
    Vec2 max{};
};

inline const Box UnitBox{Vec2(0.0f), Vec2(1.0f)};

/// Where content sits in a box that is larger than it.
ENGINE_DEFINE_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// (0, 0) for the bottom left, (1, 1) for the top right.
inline Vec2 ToFraction(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace Engine
