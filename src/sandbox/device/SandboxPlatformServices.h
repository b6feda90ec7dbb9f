#pragma once

#include "engine/core/Log.h"
#include "engine/services/IPlatformServices.h"

namespace Sandbox {

/// A desktop has no platform services to mend, so they are always in order.
class SandboxPlatformServices : public Engine::IPlatformServices {
public:
    Engine::Promise<DependencyStatus> CheckAndFixDependencies() override {
        return Engine::Promise<DependencyStatus>::Resolved({.available = true, .description = "Available"});
    }

    void CreateDefaultApp() override { Engine::Log::Info("Platform services are ready"); }
};

}  // namespace Sandbox
