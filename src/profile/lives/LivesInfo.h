#pragma once

#include "engine/inject/Injected.h"

namespace Quarn::Pellando {

struct LivesConfig;
class LivesRecoverer;
class ResourcesProgressData;

/// Estimates when the lives will be full.
class LivesInfo {
public:
    int GetTimeRestoreFullHealthInSeconds() const;

private:
    Engine::Injected<LivesConfig> livesConfig;
    Engine::Injected<LivesRecoverer> livesRecoverer;
    Engine::InjectedLate<ResourcesProgressData> resourcesProgressData;
};

}  // namespace Quarn::Pellando
