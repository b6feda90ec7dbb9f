#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"

namespace Quarn::Pellando {

struct InputDragConfig;

/// Steers one rigid body toward a point on request, without the pointer, the merge window or the drag's effects.
/// No template places it; a body moved by a script rather than by the player's drag, as in a staged tutorial, would
/// carry it.
class MovableComponent : public Engine::Component {
public:
    void SetRigidbody(Engine::Entity body) { rigidbody = body; }

    void BeginMove() { SetMoving(true); }
    void Move(Engine::Vec3 position);
    void EndMove() { SetMoving(false); }

private:
    void FixedUpdate() override;
    void SetMoving(bool moving);

    Engine::Injected<Engine::World> world;
    Engine::Injected<InputDragConfig> inputDragConfig;
    Engine::Entity rigidbody;
    Engine::Vec3 moveVector{0};
    bool doMove = false;

    ENGINE_FIELDS(MovableComponent, (Engine::Component));
};

}  // namespace Quarn::Pellando
