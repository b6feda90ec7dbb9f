/*
 * Checks a camera view's conversions between world, screen and clip space against each other and
 * against hand-worked points, and its test for visible spheres. Screen points are in pixels with y
 * growing upwards, and carry the depth in z.
 */
#include "engine/render/View.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Vec2 Portrait{540, 960};

TEST(View, AgreesWithWhatIsDrawnAboutWhereAPointIs) {
    for (const bool orthographic : {false, true}) {
        const View view{{1, 19, -4}, FromEuler({77, 10, 0}), {.orthographic = orthographic}, Portrait};
        const Vec3 point{2, 0.5f, 3};

        const Vec3 onScreen = view.WorldToScreenPoint(point);
        const Vec4 clip = view.ViewProjection() * Vec4(point, 1);
        const Ray ray = view.ScreenPointToRay(onScreen);

        // Divides by w and maps -1..1 to 0..1 and then to pixels, as drawing does.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) / 2.0f * Portrait, Vec2(onScreen)), 0.01f);
        EXPECT_LT(glm::distance(view.ScreenToWorldPoint(onScreen), point), 0.001f);
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.001f);
    }
}

TEST(View, LookingDownShowsXToTheRightAndZUpTheScreen) {
    const View view{{0, 10, 0}, FromEuler({90, 0, 0}), {.fieldOfView = 90}, Portrait};

    // At depth 10 a 90 degree view reaches 10 up and 10 * 540 / 960 = 5.625 sideways. So z = 10
    // lands on the top edge, and x = 5 at 270 + 270 * 5 / 5.625 = 510.
    EXPECT_LT(glm::distance(view.WorldToScreenPoint({5, 0, 10}), Vec3(510, 960, 10)), 0.01f);
}

TEST(View, SeesASphereThatOnlyReachesIntoIt) {
    const View view{.lens = {.fieldOfView = 90}, .screenSize = {100, 100}};

    // At depth 10 the side is at x = 10, slanted by 45 degrees: the centre is 1.3 / 1.414 = 0.92
    // outside, less than the radius. At x = 13 it is 2.12. The last two spheres lie wholly behind
    // the camera and past the far plane.
    EXPECT_TRUE(view.Sees({11.3f, 0, 10}, 1));
    EXPECT_FALSE(view.Sees({13, 0, 10}, 1));
    EXPECT_FALSE(view.Sees({0, 0, -2}, 1));
    EXPECT_FALSE(view.Sees({0, 0, 102}, 1));
}

}  // namespace
}  // namespace Engine
