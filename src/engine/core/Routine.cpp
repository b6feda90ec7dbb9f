/*
 * Drives coroutines frame by frame. A `RoutineRun` owns the outermost coroutine and remembers the
 * innermost suspended one, which `Advance` resumes once its wait is over. Awaiting a routine
 * passes control straight into it, and its end passes control back to its caller; errors travel up
 * the same way until `Advance` logs them. The scheduler's list holds the owning pointers, while
 * `Routines` and `RunningRoutine` hold weak ones and can merely stop a run.
 */
#include "engine/core/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

/// One started routine with the chain of routines that it is awaiting.
struct Detail::RoutineRun {
    // An empty routine counts as ended from the start, so `Enlist` does not list it. `root` is
    // declared before `ended` and is therefore set when `ended` reads it.
    explicit RoutineRun(Routine routine) : root(std::move(routine)), ended(!root.coroutine) {
        if (!ended) {
            root.coroutine.promise().run = this;
            innermost = root.coroutine;
        }
    }

    void Suspend(std::coroutine_handle<> waiter, std::function<bool()> condition) {
        innermost = waiter;
        isOver = std::move(condition);
        // A routine started during `Update` joins the list that is being walked. This stamp keeps
        // the loop from resuming it again in the same frame.
        suspendedInFrame = Clock::Current().Frame();
    }

    /// Goes on unless there is a wait that is not over yet.
    void Advance() {
        if (ended) {
            return;
        }
        // Covers the condition as well as the coroutine, since either may stop this run. Freeing
        // them while they execute would pull the code out from under itself.
        executing = true;
        try {
            // `ended` is tested after the condition, which may have stopped the run.
            if ((!isOver || isOver()) && !ended) {
                innermost.resume();
            }
            // A finished root resumes the no-op caller, which brings control back here.
            // `await_resume` then rethrows the error that the root kept, if it has one.
            if (root.coroutine.done()) {
                ended = true;
                root.await_resume();
            }
        } catch (...) {
            ended = true;
            Log::Exception(std::current_exception());
        }
        executing = false;
        if (ended) {
            Stop();
        }
    }

    void Stop() {
        ended = true;
        // A routine that stops itself is still on the stack; `Advance` frees it at its next wait.
        if (!executing) {
            isOver = nullptr;
            // Destroying the root frame also destroys the routines it is awaiting as temporaries,
            // and so on down the chain.
            root = {};
        }
    }

    Routine root;
    // Does not own; the frame belongs to `root` or to a routine that `root` awaits.
    std::coroutine_handle<> innermost;
    std::function<bool()> isOver;
    std::uint64_t suspendedInFrame = 0;
    bool executing = false;
    bool ended = false;
};

namespace {

// Sums of float frame times fall a hair short of the round figure they stand for.
constexpr double TimeTolerance = 1e-5;

bool IsLive(const std::weak_ptr<Detail::RoutineRun>& run) {
    const auto held = run.lock();
    return held && !held->ended;
}

void StopRun(const std::weak_ptr<Detail::RoutineRun>& run) {
    if (const auto held = run.lock()) {
        held->Stop();
    }
}

Wait WaitOn(double (Clock::*read)() const, float seconds) {
    // The end is fixed when the wait is made, not when it is awaited. `Seconds(0.5f)` made at time
    // 10 ends at 10.49999, so a clock reading 10.499995 is enough.
    const double end = (Clock::Current().*read)() + seconds - TimeTolerance;
    return {[read, end] { return (Clock::Current().*read)() >= end; }, false};
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed last, when `coroutine` already has its new value, so destructors
    // in that frame that reach this object find it up to date.
    const Routine old(std::exchange(coroutine, std::exchange(other.coroutine, {})));
    return *this;
}

Routine::~Routine() {
    if (coroutine) {
        coroutine.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Coroutine caller) {
    Detail::RoutineRun& run = *caller.promise().run;
    // With nothing to enter, or after a stop, the caller is parked and control returns to
    // `Advance`. That resumes the caller in a later frame, or frees it if the run has ended.
    if (!coroutine || run.ended) {
        run.Suspend(caller, nullptr);
        return std::noop_coroutine();
    }
    // The awaited routine joins the same run, so a wait at any depth becomes that run's innermost
    // one.
    coroutine.promise().run = &run;
    coroutine.promise().caller = caller;
    return coroutine;
}

void Routine::await_resume() const {
    if (coroutine && coroutine.promise().error) {
        std::rethrow_exception(coroutine.promise().error);
    }
}

bool Wait::await_suspend(Routine::Coroutine waiter) {
    Detail::RoutineRun& run = *waiter.promise().run;
    // A stopped routine must suspend even if the condition holds, or it would run on past its
    // stop.
    if (mayEndAtOnce && !run.ended && isOver()) {
        return false;
    }
    run.Suspend(waiter, isOver);
    return true;
}

Wait NextFrame() {
    // An empty condition counts as over at the next `Advance`. The `false` also keeps
    // `await_suspend` from calling it.
    return {nullptr, false};
}

Wait Seconds(float seconds) {
    return WaitOn(&Clock::Time, seconds);
}

Wait RealSeconds(float seconds) {
    return WaitOn(&Clock::RealTime, seconds);
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition), true};
}

Routine After(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

RunningRoutine& RunningRoutine::operator=(RunningRoutine&& other) noexcept {
    // Takes over the new run before stopping the old one, whose frame may contain this very
    // object.
    StopRun(std::exchange(run, std::exchange(other.run, {})));
    return *this;
}

void RunningRoutine::Stop() {
    StopRun(std::exchange(run, {}));
}

bool RunningRoutine::IsRunning() const {
    return IsLive(run);
}

Wait RunningRoutine::Finished() const {
    // Captures its own weak pointer, so the wait outlasts this handle and does not keep the run
    // alive.
    return Until([run = run] { return !IsLive(run); });
}

RunningRoutine Routines::Run(Routine routine) {
    const auto run = scheduler->Enlist(std::move(routine));
    std::erase_if(runs, [](const auto& earlier) { return !IsLive(earlier); });
    // Listed before the first step, so that a `StopAll` from inside the routine reaches it.
    runs.push_back(run);
    run->Advance();
    return RunningRoutine(run);
}

void Routines::Launch(Routine routine) {
    // Letting go of the run leaves the temporary handle nothing to stop when it dies.
    Run(std::move(routine)).run.reset();
}

void Routines::StopAll() {
    // Empties the list first, as stopping runs destructors that may come back to it.
    std::ranges::for_each(std::exchange(runs, {}), StopRun);
}

bool Routines::AnyRunning() const {
    return std::ranges::any_of(runs, IsLive);
}

std::shared_ptr<Detail::RoutineRun> RoutineScheduler::Enlist(Routine routine) {
    auto run = std::make_shared<Detail::RoutineRun>(std::move(routine));
    if (!run->ended) {
        runs.push_back(run);
    }
    return run;
}

RunningRoutine RoutineScheduler::Run(Routine routine) {
    const auto run = Enlist(std::move(routine));
    run->Advance();
    return RunningRoutine(run);
}

RoutineScheduler::~RoutineScheduler() {
    std::ranges::for_each(std::exchange(runs, {}), &Detail::RoutineRun::Stop);
}

void RoutineScheduler::Update() {
    const std::uint64_t frame = Clock::Current().Frame();
    for (std::size_t i = 0; i < runs.size(); ++i) {  // the list grows meanwhile
        // Growth may move the pointers in the list but not the runs they point to, so this
        // reference stays valid.
        if (Detail::RoutineRun& run = *runs[i]; run.suspendedInFrame != frame) {
            run.Advance();
        }
    }
    // Entries are erased only after the loop, so the indexes hold while routines end.
    std::erase_if(runs, [](const auto& run) { return run->ended; });
}

}  // namespace Engine
