#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"

namespace Quarn::Pellando {

/// Tells the loops whether the player is in the menu or in a level.
/// It lives in the project scope, so it hears of a level before any handler of a scene does.
class GameStateInfo : public Engine::IInitializable, public Engine::IDisposable {
public:
    enum class State { Meta, Core };

    void Initialize() override;
    void Dispose() override { subscriptions.Clear(); }

    State CurrentState() const { return currentState; }
    bool IsMetaState() const { return currentState == State::Meta; }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscriptions subscriptions;
    State currentState = State::Meta;
};

}  // namespace Quarn::Pellando
