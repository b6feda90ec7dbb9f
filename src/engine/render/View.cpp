/*
 * Converts between world, camera and screen space for one snapshot of a camera. Points go through
 * camera space, where z is the distance ahead, and `ExtentAt` gives the half size of the view
 * there, which scales them to the screen.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Vec2 View::ExtentAt(float distance) const {
    // At 60 degrees and distance 10 this is 10 * tan(30°) = 5.77. An orthographic view has the
    // same extent at every distance.
    const float halfHeight =
        lens.orthographic ? lens.orthographicSize : distance * std::tan(glm::radians(lens.fieldOfView) / 2.0f);
    return {halfHeight * Aspect(), halfHeight};
}

Vec3 View::ToLocal(Vec3 worldPoint) const {
    // The conjugate is the inverse only for a unit quaternion, so `rotation` must be normalized.
    return glm::conjugate(rotation) * (worldPoint - position);
}

Ray View::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorldPoint({screenPoint, lens.nearClip});
    return {origin, glm::normalize(ScreenToWorldPoint({screenPoint, lens.farClip}) - origin)};
}

Vec3 View::ScreenToWorldPoint(Vec3 screenPoint) const {
    // Maps pixels to -1 to 1: x = 1440 on a screen 1920 wide gives 0.5.
    const Vec2 fromCenter = Vec2(screenPoint) / screenSize * 2.0f - 1.0f;
    return position + rotation * Vec3(fromCenter * ExtentAt(screenPoint.z), screenPoint.z);
}

Vec3 View::WorldToScreenPoint(Vec3 worldPoint) const {
    const Vec3 local = ToLocal(worldPoint);
    return {(Vec2(local) / ExtentAt(local.z) + 1.0f) / 2.0f * screenSize, local.z};
}

bool View::Sees(Vec3 center, float radius) const {
    const Vec3 local = ToLocal(center);
    // Measured at the sphere's far side, where a perspective view is widest, so that no visible
    // sphere is refused.
    const Vec2 extent = ExtentAt(local.z + radius);
    return local.z + radius >= lens.nearClip && local.z - radius <= lens.farClip &&
           std::abs(local.x) - radius <= extent.x && std::abs(local.y) - radius <= extent.y;
}

Rect View::ScreenBounds(Vec3 center, float radius) const {
    const Vec3 local = ToLocal(center);
    // Depths are held at the near plane or beyond, as a perspective extent shrinks to zero at the
    // camera.
    const Vec2 front = ExtentAt(std::max(local.z - radius, lens.nearClip));
    const Vec2 back = ExtentAt(std::max(local.z + radius, lens.nearClip));
    const Vec2 low = Vec2(local) - radius;
    const Vec2 high = Vec2(local) + radius;
    // Which end reaches further depends on the side: a low edge at 2 with extents 4 and 8 gives
    // 0.5 and 0.25, so the back counts.
    const Vec2 min = (glm::min(low / front, low / back) + 1.0f) / 2.0f * screenSize;
    const Vec2 max = (glm::max(high / front, high / back) + 1.0f) / 2.0f * screenSize;
    return {min, max - min};
}

Mat4 View::ViewProjection() const {
    const Vec2 extent = ExtentAt(lens.nearClip);
    const Mat4 projection =
        lens.orthographic
            ? glm::orthoLH_NO(-extent.x, extent.x, -extent.y, extent.y, lens.nearClip, lens.farClip)
            : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), Aspect(), lens.nearClip, lens.farClip);
    // Moves the camera to the origin first, then undoes its rotation.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

}  // namespace Engine
