#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Promise.h"

namespace Engine {

enum class DependencyStatus { Available, Disabled, Missing, UpdateRequired };
ENGINE_ENUM(DependencyStatus, Available, Disabled, Missing, UpdateRequired);

/// The system's own services, which a phone may lack or have in too old a version.
class IPlatformServices {
public:
    virtual ~IPlatformServices() = default;

    virtual Promise<DependencyStatus> CheckAndFixDependencies() = 0;

    /// Only once the dependencies are available.
    virtual void CreateDefaultApp() = 0;
};

}  // namespace Engine
