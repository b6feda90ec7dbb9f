#pragma once

#include "engine/physics/PhysicsSystem.h"
#include "level/input/InputStateMachine.h"

namespace Quarn::Pellando {

/// What the states of a MoveInputStateMachine share.
struct SharedDragData {
    Engine::CastHit raycastHit;
};

/// The form for a level, where the simulation's own systems read the pointer: it reports neither taps nor swipes.
class MoveInputStateMachine : public InputStateMachine {
public:
    using Factory = Engine::Factory<MoveInputStateMachine>;

    void Initialize() override;

    /// The first collider of the given physics categories between two points.
    std::optional<Engine::CastHit> Raycast(Engine::Vec3 from, Engine::Vec3 to, std::uint32_t layer) const;

private:
    Engine::Injected<Engine::World> world;
    SharedDragData sharedDragData;
};

}  // namespace Quarn::Pellando
