#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace Engine {

/// The advertisement that brought the player into the game.
struct DeepLink {
    std::string mediaSource;
    std::string campaign;
};

/// The service that measures which campaigns bring players, and what those players go on to do.
class IAttribution {
public:
    using Values = std::map<std::string, std::string>;

    virtual ~IAttribution() = default;

    virtual void SetDebugMode(bool on) = 0;
    virtual void Initialize(const std::string& developerKey, const std::string& appId) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Start() = 0;

    virtual void SendEvent(const std::string& name, const Values& values) = 0;
    virtual std::string InstallationId() const = 0;

    /// Raised on the main thread.
    Event<const DeepLink&> DeepLinkReceived;
};

}  // namespace Engine
