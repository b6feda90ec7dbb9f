#include "sandbox/services/SandboxAttribution.h"

#include "engine/core/Log.h"

#include <fmt/ranges.h>

namespace Sandbox {

void SandboxAttribution::Initialize(const std::string& developerKey, const std::string& appId) {
    initialized = !developerKey.empty() && !appId.empty();
    if (!initialized) {
        Engine::Log::Warning("Attribution needs a developer key and the app's store identifier");
    }
}

void SandboxAttribution::SendEvent(const std::string& name, const Values& values) {
    Engine::Log::Info("Attribution: {} {}", name, values);
    sentEvents.emplace_back(name, values);
}

std::string SandboxAttribution::InstallationId() const {
    return "sandbox-" + device->uniqueId;
}

}  // namespace Sandbox
