#pragma once

#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "foundation/input/SwipeDirection.h"
#include "level/input/InputStateMachine.h"
#include "velto/common/states/IState.h"

namespace Engine {
class EventSystem;
}

namespace Quarn::Pellando {

/// Base of the states of an InputStateMachine.
class InputState : public Velto::Common::DummyState {
public:
    explicit InputState(InputStateMachine& machine) : machine(machine) {}

protected:
    InputStateMachine& machine;
    Engine::Injected<Engine::Input> input;
};

/// Waits for a press.
class PointerIdleState : public InputState {
public:
    using InputState::InputState;
    void Update() override;
};

/// Reports a press outside the interface as a tap.
class PointerDownState : public InputState {
public:
    using InputState::InputState;
    void Update() override;

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::EventSystem> eventSystem;
};

/// Reports swipes until the pointer is let go.
class PointerDragState : public InputState {
public:
    using InputState::InputState;
    void Enter() override { startPoint = input->PointerPosition(); }
    void Update() override;

private:
    SwipeDirection DirectionOf(Engine::Vec2 swipe) const;

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Vec2 startPoint{0};
};

/// Lasts one frame.
class PointerUpState : public InputState {
public:
    using InputState::InputState;
    void Update() override { machine.SetState<PointerIdleState>(); }
};

}  // namespace Quarn::Pellando
