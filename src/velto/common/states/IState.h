#pragma once

namespace Velto::Common {

/// One state of a `StateMachine`.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

/// A state that does nothing, and a base for those that need only some of the steps.
class DummyState : public IState {
public:
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
};

}  // namespace Velto::Common
