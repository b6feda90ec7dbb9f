#pragma once

#include "engine/core/Math.h"

namespace Engine {
class Camera;
}

namespace Velto::Common {

namespace RaycastUtility {

/// Where the camera's ray through a screen point meets the plane; the origin when it does not.
Engine::Vec3 ScreenToPlanePoint(const Engine::Camera& camera, const Engine::Plane& plane, Engine::Vec3 screenPoint);

}  // namespace RaycastUtility

/// The x and z of what `RaycastUtility::ScreenToPlanePoint` finds.
Engine::Vec2 ScreenToPlanePoint(const Engine::Camera& camera, const Engine::Plane& plane, Engine::Vec2 screenPoint);

/// Unlike everywhere else, these two count y from the top of the screen.
Engine::Vec3 ScreenToWorld(const Engine::Camera& camera, Engine::Vec3 screenPoint);
Engine::Rect ScreenRect(const Engine::Camera& camera, int x, int y, int width, int height);

}  // namespace Velto::Common
