#pragma once

#include "engine/ecs/System.h"

namespace Quarn::Pellando {

/// Turns a touch between twins, at least one with its merge window open, into an OrderedMergeUnit.
class UnitCollisionSystem : public Engine::System {
    void OnCreate() override;
    void OnUpdate() override;
    void OnContact(Engine::Entity a, Engine::Entity b);
};

}  // namespace Quarn::Pellando
