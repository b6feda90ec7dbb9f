#pragma once

#include "engine/services/IPlatformServices.h"

namespace Sandbox {

/// Stands in for a phone's system services. A desktop needs none, so nothing is ever missing.
class SandboxPlatformServices : public Engine::IPlatformServices {
public:
    Engine::Promise<Engine::DependencyStatus> CheckAndFixDependencies() override {
        return Engine::Promise<Engine::DependencyStatus>::Resolved(Engine::DependencyStatus::Available);
    }

    void CreateDefaultApp() override { hasDefaultApp = true; }

    bool HasDefaultApp() const { return hasDefaultApp; }

private:
    bool hasDefaultApp = false;
};

}  // namespace Sandbox
