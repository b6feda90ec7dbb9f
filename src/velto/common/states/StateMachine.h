#pragma once

#include "velto/common/states/IState.h"

namespace Velto::Common {

/// Keeps one state current.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Null until the machine is initialised.
    virtual IState* CurrentState() const = 0;

    /// Enters the state without leaving whichever was current.
    virtual void Initialize(IState& state) = 0;
    virtual void Update() = 0;

    /// Leaves the current state and enters this one, even if the two are the same.
    virtual void SetState(IState& state) = 0;
};

/// The base of the game's machines, each of which owns its states and finds them in its own way.
class StateMachine : public IStateMachine {
public:
    IState* CurrentState() const final { return currentState; }
    void Initialize(IState& state) final;
    void Update() final;
    void SetState(IState& state) final;

protected:
    StateMachine() = default;

private:
    IState& RequireState() const;

    IState* currentState = nullptr;
};

}  // namespace Velto::Common
