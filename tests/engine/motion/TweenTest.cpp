/*
 * Runs tweens on one object in a test engine and checks its transform after set amounts of time.
 * The fixture supplies a linear slide along x, so expected positions follow by proportion, and a
 * Routines that the tests launch tweens on. Timelines, loops, pauses, early ends and the loss of
 * the object are each covered.
 */
#include "engine/motion/Tween.h"

#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct TweenTest : testing::Test, Testing::TestEngine {
    Tween SlideTo(float x, float seconds) { return Tweens::LocalMove(*object, {x, 0, 0}, seconds).Eased(Ease::Linear); }
    float X() const { return object->LocalPosition().x; }

    // Both members are made through the TestEngine base, which is constructed before them.
    Handle<Object> object = Root().CreateChild("Mover");
    std::unique_ptr<Routines> routines = Scope().Create<Routines>();
};

TEST_F(TweenTest, ATimelineStartsEachPartFromWhereTheLastOneEnded) {
    std::vector<std::string> calls;
    // The slide fills second 0 to 1 with the scaling beside it, the callback falls at 1, the
    // interval lasts until 2 and the second slide ends at 3. At 2.5 that slide is halfway from 10
    // to 30, hence 20.
    routines->Launch(Tweens::Sequence()
                         .Append(SlideTo(10, 1))
                         .Join(Tweens::Scale(*object, Vec3(2), 0.5f))
                         .AppendCallback([&] { calls.emplace_back("middle"); })
                         .AppendInterval(1)
                         .Append(SlideTo(30, 1))
                         .OnComplete([&] { calls.emplace_back("end"); }));
    Wait(0.5);
    EXPECT_NEAR(X(), 5, 0.01);
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    Wait(2);
    EXPECT_NEAR(X(), 20, 0.01);
    Wait(0.5);
    EXPECT_EQ(X(), 30);
    EXPECT_THAT(calls, testing::ElementsAre("middle", "end"));
}

TEST_F(TweenTest, LoopsRestartReturnOrGoOn) {
    // A quarter into the second loop, Restart is at 2.5, Yoyo is on its way back at 10 - 2.5, and
    // Incremental has gone on to 10 + 2.5.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        // For Incremental both values are false, so it runs as a plain tween and not as a
        // timeline.
        for (const bool asTimeline : {false, type != LoopType::Incremental}) {
            // Each run has to start from 0, as the one before may have ended at 10 or 20.
            object->SetLocalPosition(Vec3(0));
            const Tween tween =
                asTimeline ? Tween().Append(SlideTo(5, 0.5f)).Append(SlideTo(10, 0.5f)) : SlideTo(10, 1);
            routines->Launch(tween.Looped(2, type));
            Wait(1.25);
            EXPECT_NEAR(X(), inSecondLoop, 0.01);
            Wait(1);
            EXPECT_EQ(X(), atEnd);
        }
    }
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsDuringAPause) {
    Clock::Current().SetTimeScale(0);
    routines->Launch(SlideTo(10, 1));
    routines->Launch(Tweens::Scale(*object, Vec3(3), 1).Unscaled());
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, StoppingSkipsTheCallbackAndCompletingRunsItOnce) {
    int calls = 0;
    Service<RoutineScheduler>().Run(SlideTo(10, 1).OnComplete([&] { ++calls; })).Stop();
    const Tween completed = SlideTo(20, 1).OnComplete([&] { calls += 10; });
    routines->Launch(completed);
    // Completing jumps to the end without waiting for a frame. The callbacks add 1 and 10, so a
    // total of 10 shows that the stopped tween's never ran and this one ran once.
    completed.Complete();
    EXPECT_EQ(X(), 20);
    Wait(2);
    EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, APunchEndsAtRestAndOutlivesNoObject) {
    routines->Launch(Tweens::PunchScale(*object, Vec3(0.5f), 0.5f));
    Step(4);
    EXPECT_GT(object->LocalScale().x, 1.2f);
    Wait(0.5);
    EXPECT_EQ(object->LocalScale(), Vec3(1));

    routines->Launch(Tween().Append(SlideTo(1, 0.2f)).Append(Tweens::RotateBy(*object, Vec3(90), 0.2f)));
    // The timeline still has both parts ahead of it when its object goes; the wait outlasts their
    // 0.4 seconds.
    object->Destroy();
    Wait(1);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
