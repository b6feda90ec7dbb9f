#pragma once

#include "engine/core/Math.h"
#include "engine/inject/Factory.h"
#include "foundation/common/states/StateMachine.h"

#include <map>
#include <typeindex>

namespace Engine {
class Camera;
}

namespace Quarn::Pellando {

class InputState;
struct SwipeConfig;

/// Follows the pointer through press, drag and release, and fires TapSignal and InputSwipeSignal.
class InputStateMachine : public Velto::Common::StateMachine {
public:
    InputStateMachine();
    ~InputStateMachine() override;

    /// Makes the states and enters the idle one.
    virtual void Initialize();

    /// A class that was never added is ignored.
    template <class T>
    void SetState() {
        SetState(typeid(T));
    }

    /// The pixels that the pointer has to travel along each axis to make a swipe.
    Engine::Vec2 Threshold() const { return threshold; }

protected:
    /// `State` answers to the name `T` from now on.
    template <class T, class State = T, class... Args>
    void AddState(Args&... args) {
        states[typeid(T)] = container->Create<State>(*this, args...);
    }

    void EnterIdleState();

private:
    void SetState(std::type_index type);

    Engine::Injected<Engine::Container> container;
    Engine::Injected<SwipeConfig> swipeConfig;
    Engine::Injected<Engine::Camera> camera;
    std::map<std::type_index, std::unique_ptr<InputState>> states;
    Engine::Vec2 threshold{0};
};

}  // namespace Quarn::Pellando
