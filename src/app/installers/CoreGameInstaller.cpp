#include "app/scenes/CoreGamePreloader.h"
#include "device/sound/loops/LoopHandlers.h"
#include "engine/scene/Installer.h"
#include "level/input/MoveInputStateMachine.h"
#include "level/input/PlayAreaSetter.h"
#include "simulation/SimulationSystems.h"
#include "simulation/board/BoardMover.h"
#include "simulation/spawn/SpawnRankDistibutor.h"
#include "simulation/units/EntitiesDestroyer.h"

namespace Quarn::Pellando {

/// Binds the services of a scene in which levels are played.
class CoreGameInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<SpawnRankDistibutor>();
        container.Bind<BoardMover>();
        container.Bind<EntitiesDestroyer>();
        container.Bind<PlayAreaSetter>();
        container.Bind<GameplayAmbientSoundEventHandler>();
        container.Bind<CoreGamePreloader>();

        container.Bind<MoveInputStateMachine::Factory>();

        BindSimulationSystems(container);
    }

    ENGINE_FIELDS(CoreGameInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(CoreGameInstaller);

}  // namespace Quarn::Pellando
