#pragma once

#include <LinearMath/btQuickprof.h>

#include <chrono>

namespace Testing {

using Time = std::chrono::steady_clock;

/// Adds up the time spent inside Bullet while it lives, through Bullet's profiling hooks.
class BulletTimer {
public:
    BulletTimer() {
        total = {};
        btSetCustomEnterProfileZoneFunc([](const char*) { entered = depth++ == 0 ? Time::now() : entered; });
        btSetCustomLeaveProfileZoneFunc([] { total += --depth == 0 ? Time::now() - entered : Time::duration(); });
    }

    ~BulletTimer() {
        btSetCustomEnterProfileZoneFunc([](const char*) {});
        btSetCustomLeaveProfileZoneFunc([] {});
    }

    Time::duration Total() const { return total; }

private:
    static inline int depth = 0;
    static inline Time::time_point entered;
    static inline Time::duration total;
};

}  // namespace Testing
