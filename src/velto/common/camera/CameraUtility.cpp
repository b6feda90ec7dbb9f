/*
 * Turns screen points into world points, either by casting a ray onto a plane or by unprojecting
 * at a given depth.
 */
#include "velto/common/camera/CameraUtility.h"

#include "engine/render/Camera.h"

namespace Velto::Common {

using Engine::Vec2;
using Engine::Vec3;

Vec3 RaycastUtility::ScreenToPlanePoint(const Engine::Camera& camera, const Engine::Plane& plane, Vec3 screenPoint) {
    return plane.Raycast(camera.ScreenPointToRay(screenPoint)).value_or(Vec3(0.0f));
}

Vec2 ScreenToPlanePoint(const Engine::Camera& camera, const Engine::Plane& plane, Vec2 screenPoint) {
    const Vec3 point = RaycastUtility::ScreenToPlanePoint(camera, plane, {screenPoint, 0.0f});
    return {point.x, point.z};
}

Vec3 ScreenToWorld(const Engine::Camera& camera, Vec3 screenPoint) {
    const Engine::View view = camera.GetView();
    // The view counts y from the bottom: on a screen 1080 high, a y of 100 from the top becomes
    // 980, while x and z pass unchanged.
    return view.ScreenToWorldPoint({screenPoint.x, view.screenSize.y - screenPoint.y, screenPoint.z});
}

Engine::Rect ScreenRect(const Engine::Camera& camera, int x, int y, int width, int height) {
    const Vec2 from = ScreenToWorld(camera, Vec3(x, y, 0));
    const Vec2 to = ScreenToWorld(camera, Vec3(x + width, y + height, 0));
    // The second corner is lower on the screen, so with an upright camera the height of this
    // rectangle comes out negative.
    return {from, to - from};
}

}  // namespace Velto::Common
