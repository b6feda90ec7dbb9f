#pragma once

#include "engine/inject/Injected.h"
#include "velto/common/time/ITimeGetter.h"

namespace Velto::Common {

/// Prefers the backend's clock and falls back on the device's. Its promises are never rejected.
class CombinedTimeGetter : public ITimeGetter, public Engine::Tracked {
public:
    Engine::Promise<Engine::UtcTime> GetCurr() override {
        const Engine::Promise<Engine::UtcTime> time;
        serverTimeGetter->GetCurr().Done([time](Engine::UtcTime serverTime) { time.Resolve(serverTime); },
                                         Guard([this, time] { time.Resolve(localTimeGetter->GetTime()); }));
        return time;
    }

private:
    Engine::Injected<ILocalTimeGetter> localTimeGetter;
    Engine::Injected<IServerTimeGetter> serverTimeGetter;
};

}  // namespace Velto::Common
