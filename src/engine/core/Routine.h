#pragma once

#include "engine/core/Promise.h"
#include "engine/inject/Injected.h"

#include <coroutine>
#include <cstdint>

namespace Engine {

class RoutineScheduler;

namespace Detail {
struct RoutineRun;
}

/// A sequence staged over frames, written as a coroutine. It does nothing until it is run or awaited.
///
/// It can `co_await` a `Wait`, another routine, a tween or a promise. Take parameters by value, and never
/// make a capturing lambda a routine: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine self) const noexcept { return self.promise().caller; }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Detail::RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    /// No routine at all; awaiting it takes one frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct Detail::RoutineRun;

    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// A pause in a routine, tested once a frame.
class [[nodiscard]] Wait {
public:
    Wait(std::function<bool()> isOver, bool mayEndAtOnce) : isOver(std::move(isOver)), mayEndAtOnce(mayEndAtOnce) {}

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Coroutine waiter);
    void await_resume() const noexcept {}

private:
    std::function<bool()> isOver;
    bool mayEndAtOnce;
};

Wait NextFrame();

/// Game time: stands still while the time scale is 0. Takes at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Goes straight on if the condition already holds.
Wait Until(std::function<bool()> condition);

/// Waits for a promise and gives its value, or throws its error.
template <class T>
auto operator co_await(Promise<T> promise) {
    struct Settled : Wait {
        Promise<T> promise;
        T await_resume() const { return promise.Value(); }
    };
    return Settled{Until([promise] { return !promise.IsPending(); }), promise};
}

/// Calls back after a wait: `Launch(After(Seconds(1), [this] { Close(); }))`.
Routine After(Wait wait, std::function<void()> callback);

/// Keeps a routine going; it stops when this is replaced or destroyed, even from inside the routine.
class [[nodiscard]] RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<Detail::RoutineRun> run) : run(std::move(run)) {}
    RunningRoutine(RunningRoutine&&) noexcept = default;
    RunningRoutine& operator=(RunningRoutine&& other) noexcept;
    ~RunningRoutine() { Stop(); }

    void Stop();
    bool IsRunning() const;

    /// Waits until the routine has ended or was stopped.
    Wait Finished() const;

private:
    friend class Routines;

    std::weak_ptr<Detail::RoutineRun> run;
};

/// The routines of one owner, which stop together. They run on the scheduler of the scope that makes the owner.
class Routines {
public:
    Routines() = default;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { StopAll(); }

    /// Runs until it ends, the result dies or the owner stops it.
    RunningRoutine Run(Routine routine);

    /// Runs until it ends or the owner stops it.
    void Launch(Routine routine);

    void StopAll();
    bool AnyRunning() const;

private:
    Injected<RoutineScheduler> scheduler;
    std::vector<std::weak_ptr<Detail::RoutineRun>> runs;
};

/// Resumes the waiting routines once a frame, oldest first.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs a routine up to its first wait now, and on from there frame by frame, until it ends or the result dies.
    /// What it throws is logged.
    RunningRoutine Run(Routine routine);

    void Update();

private:
    friend class Routines;

    std::shared_ptr<Detail::RoutineRun> Enlist(Routine routine);

    std::vector<std::shared_ptr<Detail::RoutineRun>> runs;
};

}  // namespace Engine
