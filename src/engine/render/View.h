#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

namespace Engine {

/// How a camera projects the world.
struct Lens {
    bool orthographic = false;
    float fieldOfView = 60.0f;      // degrees from the bottom of the screen to the top
    float orthographicSize = 5.0f;  // world units from the middle of the screen to the top
    float nearClip = 0.3f;
    float farClip = 100.0f;

    bool operator==(const Lens&) const = default;

    ENGINE_FIELDS(Lens, (), orthographic, fieldOfView, orthographicSize, nearClip, farClip);
};

/// A camera at one moment, looking along its own z. Screen points are pixels from the bottom left; their z is the
/// distance in front of the camera, in world units.
struct View {
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screenPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    /// May say yes for a sphere just outside a corner of the view, never no for one inside.
    bool Sees(Vec3 center, float radius) const;
    /// A part of the screen that holds all of a sphere.
    Rect ScreenBounds(Vec3 center, float radius) const;

    float Aspect() const { return screenSize.x / screenSize.y; }
    Mat4 ViewProjection() const;

    Vec3 position{};
    Quat rotation = NoRotation;
    Lens lens{};
    Vec2 screenSize{1.0f};

    bool operator==(const View&) const = default;

private:
    /// Half the width and height of what is seen at a distance.
    Vec2 ExtentAt(float distance) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
};

}  // namespace Engine
