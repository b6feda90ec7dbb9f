#pragma once

#include "engine/scene/Component.h"
#include "velto/common/updates/IUpdater.h"

namespace Velto::Common {

/// A component that a dispatcher calls. It adds the client interface it wants, and registers itself.
class UpdatableComponent : public Engine::Component, public virtual IUpdatable {
public:
    bool IsDestroyed() const final { return Life().expired(); }

    ENGINE_FIELDS(UpdatableComponent, (Engine::Component));
};

}  // namespace Velto::Common
