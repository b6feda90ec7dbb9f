/*
 * Checks when routines resume, how they end, and how they work together with promises and the
 * thread pool. The fixture's small coroutines write to `notes`, and the tests launch them, step
 * the engine and compare the notes. The frame number in a note shows when a wait ended.
 */
#include "engine/core/Routine.h"

#include "engine/core/ThreadPool.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

struct RoutineTest : testing::Test, Testing::TestEngine {
    // The text is taken by value because the coroutine outlives the call that started it.
    // `Engine::Wait` is spelled out since the fixture inherits a method called `Wait`.
    Routine Note(std::string what, Engine::Wait wait) {
        co_await wait;
        notes.push_back(fmt::format("{}@{}", what, Clock::Current().Frame()));
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine Nest(Routine first, Routine second) {
        co_await first;
        co_await second;
    }

    // Stopping does not unwind a routine that is running: it goes on to its next `co_await` and is
    // not resumed from there.
    Routine StopSelf() {
        co_await NextFrame();
        running.Stop();
        notes.emplace_back("still on the stack");
        co_await Note("too late", Until([] { return true; }));
    }

    Routine Report(Promise<int> promise) {
        try {
            notes.push_back(std::to_string(co_await promise));
        } catch (const std::exception& error) {
            notes.emplace_back(error.what());
        }
    }

    std::vector<std::string> notes;
    std::unique_ptr<Routines> routines = Scope().Create<Routines>();
    RunningRoutine running;
};

TEST(RoutineScheduler, TwoRunsSideBySideEachResumeOnlyTheirOwnRoutines) {
    Testing::TestEngine first;
    Testing::TestEngine second;
    const auto routines = first.Scope().Create<Routines>();
    int resumed = 0;
    routines->Launch(After(NextFrame(), [&] { ++resumed; }));

    // The second engine started later, yet its frames must not resume a routine that belongs to
    // the first.
    second.Step(2);
    EXPECT_EQ(resumed, 0);
    first.Step();
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, WaitsEndInTheFrameTheyAreDue) {
    Clock::Current().SetTimeScale(0.5f);
    routines->Launch(Note("game", Seconds(1)));
    routines->Launch(Note("real", RealSeconds(1)));
    routines->Launch(Note("frame", NextFrame()));
    routines->Launch(Note("true", Until([] { return true; })));
    routines->Launch(Nest({}, Note("after none", NextFrame())));
    Wait(3);
    // A condition that already holds does not wait at all. Awaiting the empty routine costs a
    // frame, so its successor ends in frame 2. At 60 frames a second and half speed, one second of
    // game time takes 120 frames and a real one 60.
    EXPECT_THAT(notes, ElementsAre("true@0", "frame@1", "after none@2", "real@60", "game@120"));
}

TEST_F(RoutineTest, AnExceptionEndsItsOwnChainAndNoOther) {
    routines->Launch(Nest(Fail(), Note("skipped", NextFrame())));
    routines->Launch(Note("other", NextFrame()));
    Step(3);
    // The exception passes from `Fail` through `Nest`, so the second half of that chain does not
    // start.
    EXPECT_THAT(notes, ElementsAre("other@1"));
    EXPECT_THAT(log.Errors(), ElementsAre("broken"));
}

TEST_F(RoutineTest, ARoutineStopsWhenReplacedEvenByItself) {
    running = Service<RoutineScheduler>().Run(Note("replaced", NextFrame()));
    // Assigning to `running` stops the routine it held, which was still waiting for its first
    // frame.
    running = Service<RoutineScheduler>().Run(StopSelf());
    Step(3);
    EXPECT_THAT(notes, ElementsAre("still on the stack"));
}

TEST_F(RoutineTest, PromisesChainAndCanBeAwaited) {
    const Promise<int> first;
    const Promise<int> second;
    routines->Launch(Report(first.Then([](int value) { return value * 2; })));
    // The first `Then` returns another promise, so the chain takes on that promise's outcome. Its
    // rejection skips the second `Then` and arrives in `Report` as an exception.
    routines->Launch(Report(first.Then([second] { return second; }).Then([] { return 0; })));
    first.Resolve(21);
    // A promise settles once, so this second value is ignored and the note stays 21 * 2 = 42.
    first.Resolve(1);
    second.Reject(std::runtime_error("refused"));
    Step();
    EXPECT_THAT(notes, ElementsAre("42", "refused"));

    second.Catch([] {}).Done();
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    // `Done` logs a rejection that nothing has handled. After `Catch` there was none left to log.
    second.Done();
    EXPECT_THAT(log.Errors(), ElementsAre("refused"));
}

TEST_F(RoutineTest, PoolWorkComesBackInOrderOnTheMainThread) {
    auto& pool = Scope().Resolve<ThreadPool>();
    routines->Launch(Report(pool.Run([] { throw std::runtime_error("failed"); }).Then([] { return 1; })));
    routines->Launch(Report(pool.Run([] {}).Then([] { return 2; })));
    Step(2);
    // The notes keep the order of the calls to `Run`, whichever job finishes first on its thread.
    EXPECT_THAT(notes, ElementsAre("failed", "2"));
}

}  // namespace
}  // namespace Engine
