/*
 * Fills the pointer machine's state names with level versions that fire no signals, and offers a
 * ray cast through the physics system. Transitions ask for the general names, so the shared idle
 * state reaches the replacements without knowing them.
 */
#include "level/input/MoveInputStateMachine.h"

#include "engine/ecs/World.h"
#include "level/input/InputStates.h"
#include "simulation/motion/MotionComponents.h"

namespace Quarn::Pellando {

namespace {

/// Keeps the press to itself, until a pause takes the machine back to idle.
class MoveItemPointerDownState : public InputState {
public:
    using InputState::InputState;
};

class MoveItemPointerDragState : public InputState {
public:
    using InputState::InputState;

    void Update() override {
        if (!input->IsPointerHeld()) {
            machine.SetState<PointerUpState>();
        }
    }
};

class MoveItemPointerUpState : public PointerUpState {
public:
    MoveItemPointerUpState(InputStateMachine& machine, const SharedDragData& dragData)
        : PointerUpState(machine), dragData(dragData) {}

    void Enter() override { world->Remove<MoveToComponent>(dragData.raycastHit.entity); }

private:
    // Refers to the machine's own data, so the state sees its current contents and must not
    // outlive the machine.
    const SharedDragData& dragData;
    Engine::Injected<Engine::World> world;
};

}  // namespace

// The base version is not called: it would register the ordinary states. The threshold therefore
// stays 0, which none of the states added here reads.
void MoveInputStateMachine::Initialize() {
    AddState<PointerDownState, MoveItemPointerDownState>();
    AddState<PointerDragState, MoveItemPointerDragState>();
    AddState<PointerUpState, MoveItemPointerUpState>(sharedDragData);
    EnterIdleState();
}

std::optional<Engine::CastHit> MoveInputStateMachine::Raycast(Engine::Vec3 from, Engine::Vec3 to,
                                                              std::uint32_t layer) const {
    return world->GetSystem<Engine::PhysicsSystem>().CastRay(from, to, {.collidesWith = layer});
}

}  // namespace Quarn::Pellando
