#pragma once

#include "engine/inject/Factory.h"
#include "velto/common/states/TypedStateMachine.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class ChosenPreboostersStorageCreator;
class LevelEnd;
class PreboosterUserQuantitySpender;

/// The phases of the core-game scene: the menu, then a level from its spawn through its bonuses and play to its clear.
class GameStateMachine : public Velto::Common::TypedStateMachine {
public:
    using Factory = Engine::Factory<GameStateMachine>;

    /// Makes the states and enters the idle one.
    void Initialize();

    /// The step after the units have landed and the streak has had its turn.
    void ApplyPreboostersOrPlay();

private:
    Engine::Injected<Engine::Container> container;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<LevelEnd> levelEnd;
    Engine::Injected<ChosenPreboostersStorageCreator> chosenPreboostersStorageCreator;
    Engine::Injected<PreboosterUserQuantitySpender> preboosterUserQuantitySpender;
};

}  // namespace Quarn::Pellando
