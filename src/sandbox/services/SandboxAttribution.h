#pragma once

#include "engine/host/Device.h"
#include "engine/inject/Injected.h"
#include "engine/services/IAttribution.h"

#include <vector>

namespace Sandbox {

/// Stands in for the attribution service: it keeps and logs its events, and sends nothing anywhere.
class SandboxAttribution : public Engine::IAttribution {
public:
    using SentEvent = std::pair<std::string, Values>;

    void SetDebugMode(bool) override {}
    void Initialize(const std::string& developerKey, const std::string& appId) override;
    void SetCustomerUserId(const std::string& id) override { customerUserId = id; }
    void Start() override { started = initialized; }
    void SendEvent(const std::string& name, const Values& values) override;
    std::string InstallationId() const override;

    bool IsStarted() const { return started; }
    const std::string& CustomerUserId() const { return customerUserId; }
    const std::vector<SentEvent>& SentEvents() const { return sentEvents; }

private:
    Engine::Injected<Engine::Device> device;
    bool initialized = false;
    bool started = false;
    std::string customerUserId;
    std::vector<SentEvent> sentEvents;
};

}  // namespace Sandbox
