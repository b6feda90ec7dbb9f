/*
 * Plays skeleton animations on a canvas object and checks visibility, freezing and the end
 * callback, then loads the skeletons among the resources to look for their pictures. `Appear`
 * enables the graphic and, when its time is over, calls back and freezes it, and `Idle` thaws it
 * again. That time is game time, so a pause stretches it.
 */
#include "level/presentation/skeletal/SkeletalAnimatorUi.h"

#include "engine/canvas/SkeletonGraphic.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

class SkeletalAnimator : public testing::Test, public Testing::TestEngine {
protected:
    // "appear" lasts only 0.4 seconds, which lets the minimum of a second show, and there is no
    // animation for `Disappear` to play.
    Engine::Object& star = Instantiate(R"({"components": {
        "SkeletonGraphic": {"skeleton": {
            "bones": {}, "attachments": {}, "animations": {"appear": {"duration": 0.4}, "idle": {"duration": 2}}}},
        "StandardSkeletalAnimatorUi": {}}})");
    Engine::SkeletonGraphic& graphic = star.RequireComponent<Engine::SkeletonGraphic>();
    StandardSkeletalAnimatorUi& animator = star.RequireComponent<StandardSkeletalAnimatorUi>();
    int ends = 0;
};

TEST_F(SkeletalAnimator, ShowsItselfAndFreezesAfterAtLeastASecondOfGameTime) {
    EXPECT_FALSE(graphic.IsEnabled());
    animator.Appear([&] { ++ends; });
    EXPECT_TRUE(graphic.IsEnabled());

    Wait(0.9);
    Engine::Clock::Current().SetTimeScale(0);
    Wait(5);
    EXPECT_EQ(ends, 0);

    Engine::Clock::Current().SetTimeScale(1);
    // 0.9 seconds before the pause and 0.2 after it make 1.1 of game time, just past the minimum.
    // The five paused seconds do not count.
    Wait(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(graphic.IsFrozen());

    animator.Idle();
    EXPECT_FALSE(graphic.IsFrozen());
}

TEST_F(SkeletalAnimator, ANewAnimationDropsTheCallbackButAMissingOneDoesNot) {
    animator.Appear([] { ADD_FAILURE(); });
    animator.Idle();
    // Three seconds are well past the end of the dropped `Appear`, which would have failed the
    // test and frozen the graphic.
    Wait(3);
    EXPECT_FALSE(graphic.IsFrozen());

    animator.Appear([&] { ++ends; });
    // With no animation to play, this call neither runs its own callback nor disturbs the `Appear`
    // that is under way.
    animator.Disappear([] { ADD_FAILURE(); });
    Wait(3);
    EXPECT_EQ(ends, 1);
}

TEST(ShippedSkeletons, LoadAndFindTheirPictures) {
    Testing::TestEngine engine;
    auto& resources = engine.Service<Engine::Resources>();

    for (const std::string& path : resources.List("Skeletons")) {
        for (const auto& [name, attachment] : *resources.Load<Engine::SkeletonData>(path)->FindSkin("")) {
            // An attachment may have no image, but one that it names must exist as an SVG.
            EXPECT_TRUE(attachment.image.empty() || resources.Exists(attachment.image, ".svg")) << path << ": " << name;
        }
    }
}

}  // namespace
}  // namespace Quarn::Pellando
