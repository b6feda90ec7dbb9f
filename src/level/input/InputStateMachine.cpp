/*
 * Builds the pointer states, enters the idle one and works out the swipe threshold.
 */
#include "level/input/InputStateMachine.h"

#include "engine/render/Camera.h"
#include "level/input/InputStates.h"
#include "level/input/SwipeConfig.h"

namespace Quarn::Pellando {

void InputStateMachine::Initialize() {
    AddState<PointerDownState>();
    AddState<PointerDragState>();
    AddState<PointerUpState>();
    EnterIdleState();
    // Worked out once: an aspect of 0.5 and a configured value of 100 give 50 across and 100 up.
    threshold = swipeConfig->swipeSqrThreshold * Engine::Vec2(camera->Aspect(), 1);
}

void InputStateMachine::EnterIdleState() {
    AddState<PointerIdleState>();
    StateMachine::Initialize(*TryGetState<PointerIdleState>());
}

}  // namespace Quarn::Pellando
