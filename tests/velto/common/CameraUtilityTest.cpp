/*
 * Checks the mapping from screen pixels to world positions with an orthographic camera whose size
 * CameraWidthMatcher sets, which takes a step to happen.
 */
#include "velto/common/camera/CameraUtility.h"

#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace Velto::Common {
namespace {

using Engine::Vec2;

TEST(CameraUtility, MapsTheScreenThroughACameraThatKeepsItsWidth) {
    Testing::TestEngine engine;
    Engine::Object& rig = engine.Instantiate(
        R"({"position": [0, 0, -5], "components": {"Camera": {"lens": {"orthographic": true}}, "CameraWidthMatcher": {}}})");
    auto& camera = rig.RequireComponent<Engine::Camera>();
    engine.Step();

    EXPECT_NEAR(camera.GetLens().orthographicSize, 8.889f, 0.001f);
    // Here 54 pixels make one unit, so 270 by 54 gives 5 by -1; y falls as the rectangle goes
    // down.
    const Engine::Rect topLeft = ScreenRect(camera, 0, 0, 270, 54);
    EXPECT_LT(glm::distance(topLeft.position, Vec2(-5, 8.889f)), 0.001f);
    EXPECT_LT(glm::distance(topLeft.size, Vec2(5, -1)), 0.001f);

    const Engine::Plane wall{.normal = {0, 0, 1}, .point = {0, 0, 2}};
    // Pixel 540 is the right edge, x = 5. The second number is the wall's z, not a height.
    EXPECT_LT(glm::distance(ScreenToPlanePoint(camera, wall, {540, 100}), Vec2(5, 2)), 0.001f);
    EXPECT_EQ(ScreenToPlanePoint(camera, Engine::Plane{}, {540, 100}), Vec2(0));
}

}  // namespace
}  // namespace Velto::Common
