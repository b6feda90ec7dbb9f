#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/Body.h"
#include "simulation/units/UnitComponents.h"

namespace Engine {
class Camera;
class Input;
class SignalBus;
}  // namespace Engine

namespace Quarn::Pellando {

struct InputDragConfig;

/// Begins the drag of a picked unit: it grows, spins and opens its merge window.
class SelectUnitDragSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<InputDragConfig> inputDragConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    Query<> picked{*this, Engine::With<UnitComponentData, SelectUnitTag>()};
};

/// Steers dragged units toward the pointer by their velocity, so that they go on colliding with the rest.
class DragSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<InputDragConfig> inputDragConfig;
    Engine::Injected<Engine::Camera> camera;
    Engine::Injected<Engine::Input> input;
    Query<Engine::Pose, Engine::RigidBody> dragged{*this, Engine::With<DraggableTag>()};
    Engine::Vec3 lastPosition{0};  // the ground point last seen under the pointer, inside the drag bounds
};

/// Ends every drag when the pointer is not held, however long ago it was let go.
class UnitDisableDragSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<InputDragConfig> inputDragConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Camera> camera;
    Engine::Injected<Engine::Input> input;
    Query<Engine::Pose> dragged{*this, Engine::With<DraggableTag>()};
};

}  // namespace Quarn::Pellando
