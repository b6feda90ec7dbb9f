#pragma once

#include "engine/core/TypeId.h"
#include "velto/common/states/StateMachine.h"

#include <map>
#include <memory>

namespace Velto::Common {

/// A machine that owns its states and finds them by class.
class TypedStateMachine : public StateMachine {
public:
    /// A class that was never added is ignored.
    template <class T>
    void SetState() {
        if (IState* state = TryGetState<T>()) {
            StateMachine::SetState(*state);
        }
    }

    template <class T>
    bool IsIn() const {
        return CurrentState() && CurrentState() == TryGetState<T>();
    }

protected:
    /// The state answers to the name `T` from now on, in place of any that did.
    template <class T>
    void AddState(std::unique_ptr<IState> state) {
        states[Engine::TypeId::Of<T>()] = std::move(state);
    }

    template <class T>
    IState* TryGetState() const {
        const auto found = states.find(Engine::TypeId::Of<T>());
        return found == states.end() ? nullptr : found->second.get();
    }

private:
    std::map<Engine::TypeId, std::unique_ptr<IState>> states;
};

}  // namespace Velto::Common
