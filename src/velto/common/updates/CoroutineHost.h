#pragma once

#include "velto/common/AppService.h"

namespace Velto::Common {

/// Runs the routines that have to survive a change of scene.
class CoroutineHost : public Engine::Component, public AppService<CoroutineHost> {
    ENGINE_FIELDS(CoroutineHost, (Engine::Component));
};

}  // namespace Velto::Common
