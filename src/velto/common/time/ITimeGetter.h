#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Promise.h"

namespace Velto::Common {

/// Tells the current time, by the best clock it has.
class ITimeGetter {
public:
    virtual ~ITimeGetter() = default;
    virtual Engine::Promise<Engine::UtcTime> GetCurr() = 0;
};

/// The device's clock, which the player can set.
class ILocalTimeGetter : public ITimeGetter {
public:
    virtual Engine::UtcTime GetTime() const = 0;
};

/// The backend's clock, which may be out of reach.
class IServerTimeGetter : public ITimeGetter {};

}  // namespace Velto::Common
