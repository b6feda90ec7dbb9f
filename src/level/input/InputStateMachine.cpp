#include "level/input/InputStateMachine.h"

#include "engine/render/Camera.h"
#include "level/input/InputStates.h"
#include "level/input/SwipeConfig.h"

namespace Quarn::Pellando {

InputStateMachine::InputStateMachine() = default;

InputStateMachine::~InputStateMachine() = default;

void InputStateMachine::Initialize() {
    AddState<PointerDownState>();
    AddState<PointerDragState>();
    AddState<PointerUpState>();
    EnterIdleState();
    threshold = swipeConfig->swipeSqrThreshold * Engine::Vec2(camera->Aspect(), 1);
}

void InputStateMachine::EnterIdleState() {
    AddState<PointerIdleState>();
    StateMachine::Initialize(*states.at(typeid(PointerIdleState)));
}

void InputStateMachine::SetState(std::type_index type) {
    if (const auto state = states.find(type); state != states.end()) {
        StateMachine::SetState(*state->second);
    }
}

}  // namespace Quarn::Pellando
