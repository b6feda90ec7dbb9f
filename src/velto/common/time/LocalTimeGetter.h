/*
 * Answers from the wall clock, either directly or as a promise that is already resolved, so
 * `GetCurr` has nothing to wait for.
 */
#pragma once

#include "velto/common/time/ITimeGetter.h"

namespace Velto::Common {

/// Reads the engine's wall clock.
class LocalTimeGetter : public ILocalTimeGetter {
public:
    Engine::UtcTime GetTime() const override { return Engine::UtcNow(); }
    Engine::Promise<Engine::UtcTime> GetCurr() override {
        return Engine::Promise<Engine::UtcTime>::Resolved(GetTime());
    }
};

}  // namespace Velto::Common
