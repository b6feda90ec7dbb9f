#pragma once

#include "engine/core/Event.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"

namespace Engine {
class Resources;
class SignalBus;
}  // namespace Engine

namespace Velto::Common {
class CoroutineHost;
}

namespace Quarn::Pellando {

class ConfigsRepository;
class IUnitEntityPrefabProvider;
class LevelProgressData;

/// Loads the toys of the next level whenever the game returns to the menu, so that the level starts at once.
class CoreGamePreloader : public Engine::IInitializable {
public:
    void Initialize() override;
    void Preload();

private:
    Engine::Injected<IUnitEntityPrefabProvider> unitEntityPrefabProvider;
    Engine::Injected<ConfigsRepository> configsRepository;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<Engine::Resources> resources;
    Engine::Injected<Velto::Common::CoroutineHost> coroutineHost;
    Engine::Subscription subscription;
};

}  // namespace Quarn::Pellando
