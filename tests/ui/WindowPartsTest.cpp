/*
 * Tests the moving and reacting parts of windows, one behaviour to a test, on a canvas rig. A test
 * builds its objects from JSON text, triggers a component, lets simulated time pass and then
 * checks positions, scales, alphas or texts. Callbacks made by Note append their names to a shared
 * list, which shows which of them ran and in what order. The expected numbers follow from the
 * sizes, offsets and durations written in the JSON.
 */
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "simulation/automerge/BoostersConfig.h"
#include "tests/support/CanvasRig.h"
#include "ui/layout/LayoutFitters.h"
#include "ui/views/BoosterActivatorView.h"
#include "ui/windows/animation/MainMenuWindowAnimator.h"
#include "ui/windows/animation/WindowAnimators.h"
#include "velto/gui/animation/BasicTweenAnimator.h"
#include "velto/gui/animation/CanvasGroupEffect.h"
#include "velto/gui/animation/HitAnimator.h"
#include "velto/gui/components/ProgressBarUI.h"
#include "velto/gui/components/TimeredButton.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using namespace Velto::GUI;
using namespace std::chrono_literals;
using Engine::CanvasGroup;
using Engine::RectTransform;
using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;

struct WindowPartsTest : testing::Test, Testing::CanvasRig {
    // The callback holds the name by value but the fixture by pointer, so it must not run after
    // the test has ended.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }

    std::vector<std::string> calls;
};

TEST_F(WindowPartsTest, ABoosterWithoutSettingsRestsUntilPlayBeginsLikeAnyOther) {
    Engine::SignalBus bus;
    bus.Declare<LevelSpawnBeginSignal, PlayingStartSignal, LevelSaveResultSignal, BoosterActivatedSignal>();
    BoostersConfig config;
    config.boosterConfigs[GameHelper::Freeze].cooldownInSeconds = 10;
    // Both are bound before the buttons are added, so that the views find them in the scope.
    Scope().BindReference(bus);
    Scope().BindReference(config);
    const auto button = [&](const char* type) -> Engine::Button& {
        // The text goes through fmt, so doubled braces stand for single ones and only {0} is
        // replaced, by the booster's type.
        return Add(fmt::format(R"({{"components": {{"Button": {{}}, "BoosterActivatorView": {{"button": ".",
            "recharge": "Recharge", "boosterType": "{0}"}}}}, "children": {{"Recharge": {{"components": {{"Image": {{}}}}}}}}}})",
                               type))
            .RequireComponent<Engine::Button>();
    };
    Engine::Button& freeze = button("Freeze");
    Engine::Button& hint = button("Hint");
    // Hint has no entry in the config. It is still locked until play begins, and its missing
    // settings cost one warning rather than an unusable button.
    EXPECT_FALSE(hint.IsInteractable());

    bus.Fire<PlayingStartSignal>();
    EXPECT_TRUE(freeze.IsInteractable());
    EXPECT_TRUE(hint.IsInteractable());
    EXPECT_THAT(log.Warnings(), ElementsAre(testing::HasSubstr("Booster config not found for Hint")));
}

TEST_F(WindowPartsTest, TheMoveAnimatorComesFromItsOffsetAndOnlyItsLatestRequestCallsBack) {
    Add(R"({"name": "Bar", "components": {"CanvasGroup": {}}})");
    auto& rect = Get<RectTransform>("Bar");
    MoveToWindowAnimator animator(
        Service<Engine::RoutineScheduler>(), rect, Get<CanvasGroup>("Bar"),
        Engine::FromJsonText<MoveToAnimationConfig>(
            R"({"showAnimationPoint": {"value": [5, 0, 0], "duration": 1}, "hideAnimationPoint": {"value": [0, 100, 0], "duration": 1}})"));
    animator.Show(Note("shown"));
    // Showing begins at once from the hide offset, (0, 100) away from the resting place.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 100));
    Wait(1);

    animator.Hide(Note("replaced"));
    // This replaces a hide that is already under way. The first callback is dropped, and the
    // offset is applied only once.
    animator.Hide(Note("hidden"));
    Wait(1);
    // The 5 is left from the show point and the 100 comes from the hide point. Adding the hide
    // offset twice would give 200.
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(5, 100));
    EXPECT_THAT(calls, ElementsAre("shown", "hidden"));
}

TEST_F(WindowPartsTest, TheMenuButtonsComeFromBeyondBothSidesToTheirPlaces) {
    auto& animator =
        Add(R"({"components": {"MainMenuWindowAnimator": {"config": "Configs/MainMenuAnimationConfig", "playButtonRectTransform": "Play", "tasksButton": "Tasks"}},
        "children": {"Play": {"$use": "Prefabs/UI/Kit/Button"}, "Tasks": {"$use": "Prefabs/UI/Kit/Button", "position": [0, 300]}}})")
            .RequireComponent<MainMenuWindowAnimator>();
    animator.Show(Note("shown"));
    // The inner edges are checked, Play's right one and Tasks's left one, so neither button may
    // show even a sliver at the start.
    EXPECT_LT(BoundsOf("Play").max.x, -540);
    EXPECT_GT(BoundsOf("Tasks").min.x, 540);
    Wait(1);
    EXPECT_EQ(BoundsOf("Play").Center(), Vec2(0, 0));
    EXPECT_EQ(BoundsOf("Tasks").Center(), Vec2(0, 300));
    EXPECT_THAT(calls, ElementsAre("shown"));
}

TEST_F(WindowPartsTest, TweenersTurnBackFromWhereTheyStand) {
    Engine::Object& object = Add(R"({"name": "It", "components": {"CanvasGroup": {}, "AnimationActivator": {},
        "CanvasGroupTweener": {"target": ".", "duration": 1, "ease": "Linear"},
        "RectTransformScaleTweener": {"targetRectTransform": ".", "scaleTo": 3, "duration": 1, "ease": "Linear"}}})");
    Get<AnimationActivator>("It").Toggle(true);
    // Halfway through the linear second the alpha is 0.5 and the scale is 2, midway between 1 and
    // 3.
    Wait(0.5);
    Get<AnimationActivator>("It").Toggle(false);
    Wait(0.5);
    // The way back starts from those values and takes a full second again, so half of it leads
    // from 0.5 to 0.25 and from 2 to 1.5. A jump to the end before turning would leave 0.5 and 2.
    EXPECT_NEAR(Get<CanvasGroup>("It").Alpha(), 0.25, 0.01);
    EXPECT_NEAR(object.LocalScale().x, 1.5, 0.02);

    // An amount far above 1 lands on scaleTo at once and does not overshoot it.
    Get<AnimationActivator>("It").ForceAnimate(7);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(WindowPartsTest, ASecondHitReplacesTheFirstAndHoldsThePulseStill) {
    Engine::Object& object = Add(R"({"name": "It", "components": {"Pulse": {}, "HitAnimator": {}}})");
    Get<HitAnimator>("It").Animate(Note("first"));
    Wait(0.1);
    // The hit has visibly shrunk the object by now, so the next check proves a real reset.
    EXPECT_LT(object.LocalScale().x, 0.95f);
    Get<HitAnimator>("It").Animate(Note("second"));
    // The second hit starts again from full scale, not from the shrunken one. The pulse stays
    // disabled until the hit is over, as both would otherwise drive the same scale.
    EXPECT_EQ(object.LocalScale(), Vec3(1));
    EXPECT_FALSE(Get<Pulse>("It").IsEnabled());
    Wait(0.5);
    EXPECT_TRUE(Get<Pulse>("It").IsEnabled());
    EXPECT_THAT(calls, ElementsAre("second"));
}

TEST_F(WindowPartsTest, AlphaEffectsRepeatAndResumeWhereTheyStood) {
    using Effect = std::unique_ptr<CanvasGroupEffect>;
    const auto curve = Engine::FromJsonText<Effect>(
        R"({"type": "AnimationCurveConfig", "animationCurve": [[0, 1], [1, 0], [2, 0.5]]})");
    // Halfway between the keys (1, 0) and (2, 0.5) lies 0.25. The curve repeats after its last
    // key, so 2.25 reads as 0.25, where the value has fallen from 1 to 0.75.
    EXPECT_FLOAT_EQ(curve->GetAlpha(1.5f), 0.25f);
    EXPECT_FLOAT_EQ(curve->GetAlpha(2.25f), 0.75f);

    auto& group = Add(R"({"components": {"CanvasGroup": {}}})").RequireComponent<CanvasGroup>();
    const auto pingPong = Engine::FromJsonText<Effect>(R"({"type": "PingPongConfig", "speed": 36})");
    const auto changer = pingPong->Create(group);
    // An active update moves the phase by 0.6, and the alpha is that phase folded at 1: 0.6, then
    // 1.2 gives 0.8, 1.8 gives 0.2 and 2.4 gives 0.4. Deactivating shows alpha 1 but keeps the
    // phase, or every round would give 0.6.
    for (const float expected : {0.6f, 0.8f, 0.2f, 0.4f}) {
        changer->Activate();
        changer->OnUpdate();
        EXPECT_NEAR(group.Alpha(), expected, 0.001);
        changer->Deactivate();
        changer->OnUpdate();
        EXPECT_EQ(group.Alpha(), 1);
    }
}

TEST_F(WindowPartsTest, ATimeredButtonCountsDownWithoutDaysAndThenUnlocks) {
    Engine::Object& object = Add(
        R"({"components": {"TimeredButton": {"button": "Go", "buttonHolder": "Go", "timerHolder": "Time", "timerText": "Time"}},
        "children": {"Go": {"$use": "Prefabs/UI/Kit/Button"}, "Time": {"$use": "Prefabs/UI/Kit/Label"}}})");
    EXPECT_FALSE(object.Find("Time")->IsActiveSelf());

    // A millisecond short of 26:30:00 leaves 26:29:59 in whole seconds. The full day is dropped
    // from the text, which leaves 02:29:59.
    object.RequireComponent<TimeredButton>().SetUnlockTime(Engine::UtcNow() + 26h + 30min - 1ms);
    EXPECT_EQ(Get<Engine::Text>("Time").GetText(), "02:29:59");
    EXPECT_FALSE(Get<Engine::Button>("Go").IsInteractable());

    // Skipping 27 hours passes the unlock time, and the frames of the wait let the button notice
    // it.
    Engine::Clock::Current().Skip(27 * 3600);
    Wait(1.1);
    EXPECT_TRUE(object.Find("Go")->IsActiveSelf() && Get<Engine::Button>("Go").IsInteractable());
}

TEST_F(WindowPartsTest, AMaskedBarStaysBetweenEmptyAndFull) {
    auto& bar =
        Add(R"({"components": {"RectTransform": {"size": [400, 30]}, "ProgressBarUI": {"mask": "Mask", "barRectTransform": "."}}, "children": {"Mask": {}}})")
            .RequireComponent<ProgressBarUI>();
    // A quarter of the width of 400 is 100. Values above 1 and below 0 are held at the full and
    // the empty bar.
    for (const auto& [value, width] : {std::pair{0.25f, 100}, {1.5f, 400}, {-1.0f, 0}}) {
        bar.SetValue(value);
        EXPECT_EQ(BoundsOf("Mask").Width(), width);
    }
}

TEST_F(WindowPartsTest, FittersSpreadARowAndCoverAParentAsSizesChange) {
    Engine::Object& row = Add(
        R"({"name": "Row", "components": {"RectTransform": {"size": [500, 300]}, "HorizontalLayoutGroup": {}, "SpacingFitter": {}},
        "$item": {"components": {"RectTransform": {"size": [100, 50]}}},
        "children": {"A": {"$use": "#$item"}, "B": {"$use": "#$item", "components": {"AspectRatioEnvelopeScaleFitter": {}}}, "C": {"$use": "#$item"}}})");
    // Three items of 100 in a row of 500 leave 200 for two gaps, so C ends at the row's right
    // edge, 250 from its middle.
    EXPECT_EQ(BoundsOf("C").max.x, 250);
    // To cover the parent, B takes the larger of 500 / 100 = 5 and 300 / 50 = 6 on both axes.
    EXPECT_EQ(row.Find("B")->LocalScale(), Vec3(6, 6, 1));

    Get<RectTransform>("Row").SetSize({200, 50});
    Step();
    // In a row of 200 the items overlap: (200 - 300) / 2 = -50. B now needs the larger of 2 and 1.
    EXPECT_EQ(Get<Engine::HorizontalLayoutGroup>("Row").Spacing(), -50);
    EXPECT_EQ(row.Find("B")->LocalScale(), Vec3(2, 2, 1));

    row.Find("A")->Destroy();
    row.Find("C")->Destroy();
    Step();
    // A single child leaves no gap to share out, so the spacing falls back to 0.
    EXPECT_EQ(Get<Engine::HorizontalLayoutGroup>("Row").Spacing(), 0);
}

TEST_F(WindowPartsTest, AClampActsOnlyAlongAxesWithAnOffset) {
    Add(R"({"name": "Tip", "position": [-600, -900], "components": {"RectTransform": {"size": 100}, "SetOffset": {"offset": [0, 1], "minBorderOffset": 20}}})");
    Get<SetOffset>("Tip").ClampPosition(Get<RectTransform>("Tip"));
    // The bottom edge moves up by 10, from -950 to -940. The x offset is 0, so the tip stays at
    // -600 sideways.
    EXPECT_EQ(BoundsOf("Tip").Center(), Vec2(-600, -890));
}

}  // namespace
}  // namespace Quarn::Pellando
