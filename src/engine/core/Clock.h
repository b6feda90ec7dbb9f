#pragma once

#include "engine/core/Ambient.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline UtcTime FromUnixSeconds(std::int64_t seconds) {
    return UtcTime(std::chrono::seconds(seconds));
}

inline std::int64_t ToUnixSeconds(UtcTime time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// The one source of time. Game time follows the time scale; unscaled time and the wall clock do not.
class Clock : public Ambient<Clock> {
public:
    static constexpr float FixedDeltaTime = 1.0f / 30;

    /// A longer frame counts as this many seconds, so that a hitch cannot make the game jump.
    static constexpr float MaxDeltaTime = 0.1f;

    /// With a start time the wall clock is simulated and moves only with the frames.
    explicit Clock(std::optional<UtcTime> simulatedStart = {});

    void BeginFrame(double elapsedSeconds);

    /// Time in which no frames ran: only the simulated wall clock and `RealTime` notice it.
    void Skip(double seconds);

    /// Takes one fixed step out of the game time that has gone by, if there is that much.
    bool TakeFixedStep();

    std::uint64_t Frame() const { return frame; }
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }

    /// Seconds since the start, including hitches and time in the background.
    double RealTime() const { return realTime; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }

    /// The device's wall clock. Safe to read from any thread.
    UtcTime UtcNow() const;

    /// How far local time is ahead of UTC. A simulated clock lives at Greenwich.
    std::chrono::seconds UtcOffset() const;

private:
    std::optional<UtcTime> simulatedStart;
    std::atomic<double> realTime = 0;
    std::uint64_t frame = 0;
    double time = 0;
    double unscaledTime = 0;
    double unsteppedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
};

inline float DeltaTime() {
    return Clock::Current().DeltaTime();
}

inline float UnscaledDeltaTime() {
    return Clock::Current().UnscaledDeltaTime();
}

inline UtcTime UtcNow() {
    return Clock::Current().UtcNow();
}

}  // namespace Engine
