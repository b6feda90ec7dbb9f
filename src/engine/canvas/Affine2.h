#pragma once

#include "engine/canvas/Box.h"

#include <cmath>

namespace Engine {

/// A placement in the plane: where the axes and the origin of one space lie in another.
struct Affine2 {
    /// Scales first, then turns counter-clockwise, then moves.
    static Affine2 From(Vec2 position, float degrees = 0.0f, Vec2 scale = Vec2(1.0f)) {
        const Vec2 along(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
    }

    Vec2 operator*(Vec2 point) const { return origin + Direction(point); }
    Affine2 operator*(const Affine2& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }

    Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The inner point that lands on `point`. Not a number when the scale is zero, which no rectangle contains.
    Vec2 Unapply(Vec2 point) const {
        const Vec2 offset = point - origin;
        return Vec2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) / Determinant();
    }

    /// The placement that undoes this one. Not a number when the scale is zero.
    Affine2 Inverse() const {
        const float determinant = Determinant();
        const Vec2 x = Vec2(yAxis.y, -xAxis.y) / determinant;
        const Vec2 y = Vec2(-yAxis.x, xAxis.x) / determinant;
        return {x, y, -(x * origin.x + y * origin.y)};
    }

    /// The smallest upright rectangle around the placed `box`.
    Box Bounds(const Box& box) const {
        return Box::Around(*this * box.Center(), glm::abs(xAxis * box.Width()) + glm::abs(yAxis * box.Height()));
    }

    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin{};
};

}  // namespace Engine
