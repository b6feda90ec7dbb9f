#include "engine/inject/SignalBus.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "foundation/signals/LevelSignals.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"

namespace Quarn::Pellando {

/// Starts the one level that is set in the scene, in place of the core-game loop.
class CustomLevelLoader : public Engine::Component {
    void Start() override { Launch(Load()); }

    Engine::Routine Load() {
        const LevelLoadSignal loaded{levelConfig};
        co_await unitEntityPrefabProvider->Load(levelConfig);
        signalBus->Fire(loaded);
    }

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<IUnitEntityPrefabProvider> unitEntityPrefabProvider;
    Engine::Asset<LevelConfig> levelConfig;

    ENGINE_FIELDS(CustomLevelLoader, (Engine::Component), levelConfig);
};

ENGINE_COMPONENT(CustomLevelLoader);

}  // namespace Quarn::Pellando
