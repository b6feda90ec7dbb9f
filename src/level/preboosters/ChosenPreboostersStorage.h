#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Factory.h"
#include "foundation/economy/GameHelper.h"

#include <span>
#include <vector>

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

struct ChoosingPreboosterSignal;

/// The pre-boosters chosen for one attempt, in the order of their choice.
class ChosenPreboostersStorage {
public:
    using Factory = Engine::Factory<ChosenPreboostersStorage>;

    ChosenPreboostersStorage();

    std::span<const GameHelper> Get() const { return chosenPreboosters; }

private:
    void OnChoosingPrebooster(const ChoosingPreboosterSignal& choice);

    Engine::Injected<Engine::SignalBus> signalBus;
    std::vector<GameHelper> chosenPreboosters;
    Engine::Subscription choices;
};

/// Keeps the choice from the offer of a level until it has been applied.
class ChosenPreboostersStorageCreator {
public:
    ChosenPreboostersStorageCreator();

    /// Forgets an earlier choice.
    void Create() { chosenPreboostersStorage = factory->Create(); }
    void Destroy() { chosenPreboostersStorage.reset(); }

    /// Empty while there is no storage.
    std::span<const GameHelper> Chosen() const;

private:
    Engine::Injected<ChosenPreboostersStorage::Factory> factory;
    Engine::Injected<Engine::SignalBus> signalBus;
    std::unique_ptr<ChosenPreboostersStorage> chosenPreboostersStorage;
    Engine::Subscription allApplied;
};

}  // namespace Quarn::Pellando
