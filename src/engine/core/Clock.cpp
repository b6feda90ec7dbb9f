/*
 * Advances several times from one frame length: real time takes it whole, unscaled time takes it
 * capped, and game time takes the capped value scaled. Fixed steps are drawn from a separate store
 * of game time.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <ctime>

namespace Engine {

Clock::Clock(std::optional<UtcTime> simulatedStart) : simulatedStart(simulatedStart) {}

void Clock::BeginFrame(double elapsedSeconds) {
    ++frame;
    realTime += elapsedSeconds;
    // A 0.25 s frame at time scale 0.5 adds 0.25 to real time, 0.1 to unscaled time and 0.05 to
    // game time.
    unscaledDeltaTime = std::min(static_cast<float>(elapsedSeconds), MaxDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    unsteppedTime += deltaTime;
}

void Clock::Skip(double seconds) {
    realTime += seconds;
}

bool Clock::TakeFixedStep() {
    // What is left below one step stays for later frames.
    if (unsteppedTime < FixedDeltaTime) {
        return false;
    }
    unsteppedTime -= FixedDeltaTime;
    return true;
}

UtcTime Clock::UtcNow() const {
    using namespace std::chrono;
    if (simulatedStart) {
        return *simulatedStart + round<milliseconds>(duration<double>(realTime.load()));
    }
    return floor<milliseconds>(system_clock::now());
}

std::chrono::seconds Clock::UtcOffset() const {
    const std::time_t now = ToUnixSeconds(UtcNow());
    std::tm local{};
    return std::chrono::seconds(!simulatedStart && localtime_r(&now, &local) ? local.tm_gmtoff : 0);
}

}  // namespace Engine
