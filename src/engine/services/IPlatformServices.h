#pragma once

#include "engine/core/Promise.h"

#include <string>

namespace Engine {

/// The platform's shared services, which have to be checked before other SDKs rely on them.
class IPlatformServices {
public:
    struct DependencyStatus {
        bool available = false;
        std::string description;
    };

    virtual ~IPlatformServices() = default;

    virtual Promise<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void CreateDefaultApp() = 0;
};

}  // namespace Engine
