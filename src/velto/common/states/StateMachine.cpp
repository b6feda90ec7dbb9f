/*
 * Keeps a bare pointer to the current state, so that state must outlive its turn.
 */
#include "velto/common/states/StateMachine.h"

#include <stdexcept>

namespace Velto::Common {

void StateMachine::Initialize(IState& state) {
    // Set before `Enter`, so a `SetState` called from inside it leaves this state and not the
    // previous one.
    currentState = &state;
    state.Enter();
}

void StateMachine::Update() {
    RequireState().Update();
}

void StateMachine::SetState(IState& state) {
    RequireState().Exit();
    Initialize(state);
}

IState& StateMachine::RequireState() const {
    if (!currentState) {
        throw std::logic_error("A state machine is used before it is initialised");
    }
    return *currentState;
}

}  // namespace Velto::Common
