#pragma once

#include "engine/inject/Injected.h"
#include "velto/common/time/ITimeGetter.h"

namespace Velto::Backend {

class TimeService;

/// Reads the backend's clock, which the player cannot set.
class ServerTimeGetter : public Common::IServerTimeGetter {
public:
    Engine::Promise<Engine::UtcTime> GetCurr() override;

private:
    Engine::Injected<TimeService> timeService;
};

}  // namespace Velto::Backend
