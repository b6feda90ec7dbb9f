#include "engine/host/Window.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "simulation/board/BoardAuthoring.h"
#include "tests/support/BoardRig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

using Engine::IVec2;
using Engine::Vec2;
using Engine::Vec3;

/// The empty tray at the widest and the tallest screens, at every quality level.
class TrayPicture : public testing::TestWithParam<std::tuple<IVec2, int>> {};

int Brightness(const Engine::Picture& picture, int x, int y) {
    const Engine::Picture::Pixel pixel = picture.At(x, y);
    return (pixel.r + pixel.g + pixel.b) / 3;
}

TEST_P(TrayPicture, ShowsTheFloorWithoutDarkLines) {
    const auto [size, quality] = GetParam();
    const Engine::Window window("Test", size, Engine::Window::Kind::Offscreen);
    Testing::BoardRig rig({.screenSize = size});
    rig.Scope().Resolve<Engine::Renderer>().SetQualityLevel(quality, false);
    rig.Step();
    rig.runtime.Draw();
    const Engine::Picture picture = window.Capture();

    // Inside the walls, clear of the shade that they throw and of the far wall's own face.
    const Vec3 room =
        rig.Scope().Resolve<Engine::Scene>().Root().GetComponentInChildren<BoardAuthoring>()->InnerExtents();
    const Vec2 near = rig.ScreenPointOf({-0.8f * room.x, 0, -0.9f * room.z});
    const Vec2 far = rig.ScreenPointOf({0.8f * room.x, 0, 0.8f * room.z});
    // A line one or two pixels thick is darker than the pixels two above it and two below it, for a run of pixels
    // side by side; the checks only ever step one way. A lone pixel where four tiles meet is no line.
    constexpr int Dip = 24;
    constexpr int LongestRun = 2;
    const auto dipsAt = [&](int x, int y) {
        return Brightness(picture, x, y) + Dip < std::min(Brightness(picture, x, y - 2), Brightness(picture, x, y + 2));
    };
    int longest = 0;
    std::string where;
    for (int y = size.y - static_cast<int>(far.y); y < size.y - static_cast<int>(near.y); ++y) {
        for (int x = static_cast<int>(near.x), run = 0; x < static_cast<int>(far.x); ++x) {
            run = dipsAt(x, y) ? run + 1 : 0;
            if (run > longest) {
                longest = run;
                where = fmt::format("ending at {}, {}", x, y);
            }
        }
    }
    EXPECT_LE(longest, LongestRun) << "a dark line " << longest << " pixels long, " << where;
    EXPECT_EQ(rig.log.Errors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Screens, TrayPicture,
                         testing::Combine(testing::Values(IVec2(768, 1024), IVec2(540, 960), IVec2(540, 1200)),
                                          testing::Values(0, 1, 2)),
                         [](const auto& test) {
                             const IVec2 size = std::get<0>(test.param);
                             return fmt::format("{}x{}Quality{}", size.x, size.y, std::get<1>(test.param));
                         });

}  // namespace
}  // namespace Quarn::Pellando
