#pragma once

#include "engine/core/Clock.h"

namespace Velto::Analytics {

/// A stretch of play without a long silence, named by the Unix second at which it began.
class LumetSession {
public:
    using Minutes = std::chrono::duration<double, std::ratio<60>>;

    explicit LumetSession(Minutes timeout) : timeout(timeout) {}

    /// Every read keeps the session alive, or opens a new one.
    std::int64_t Id() {
        const Engine::UtcTime now = Engine::UtcNow();
        if (!IsActive()) {
            id = Engine::ToUnixSeconds(now);
        }
        lastActiveTime = now;
        return id;
    }

    bool IsActive() const { return Engine::UtcNow() - lastActiveTime < timeout; }

private:
    Minutes timeout;
    Engine::UtcTime lastActiveTime = Engine::UtcNow();
    std::int64_t id = Engine::ToUnixSeconds(lastActiveTime);
};

}  // namespace Velto::Analytics
