#pragma once

#include "engine/core/Math.h"
#include "engine/inject/Factory.h"
#include "velto/common/states/TypedStateMachine.h"

namespace Engine {
class Camera;
}

namespace Quarn::Pellando {

struct SwipeConfig;

/// Follows the pointer through press, drag and release, and fires TapSignal and InputSwipeSignal.
class InputStateMachine : public Velto::Common::TypedStateMachine {
public:
    /// Makes the states and enters the idle one.
    virtual void Initialize();

    /// The pixels that the pointer has to travel along each axis to make a swipe.
    Engine::Vec2 Threshold() const { return threshold; }

protected:
    /// `State` answers to the name `T` from now on.
    template <class T, class State = T, class... Args>
    void AddState(Args&... args) {
        TypedStateMachine::AddState<T>(container->Create<State>(*this, args...));
    }

    void EnterIdleState();

private:
    Engine::Injected<Engine::Container> container;
    Engine::Injected<SwipeConfig> swipeConfig;
    Engine::Injected<Engine::Camera> camera;
    Engine::Vec2 threshold{0};
};

}  // namespace Quarn::Pellando
