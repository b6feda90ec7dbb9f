/*
 * Loads the assets used by a board scene and gives that scene a signal bus of its own, linked to
 * the one in the parent scope. It must run in a container that has a parent with a SignalBus
 * bound.
 */
#include "app/installers/BindConfig.h"
#include "engine/inject/SignalBus.h"
#include "engine/scene/Installer.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/automerge/AutoMergeConfig.h"
#include "simulation/effects/VfxObject.h"
#include "simulation/merge/UnitsMergeConfig.h"
#include "simulation/spawn/SpawnConfig.h"
#include "simulation/units/CoreGameConfig.h"

namespace Quarn::Pellando {

/// Binds the configuration assets that only a scene with a board needs.
class CoreGameConfigsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        BindConfig<CoreGameConfig>(container);
        BindConfig<UnitsMergeConfig>(container);
        BindConfig<SpawnConfig>(container);
        BindConfig<AutoMergeConfig>(container);
        BindConfig<VfxConfig>(container);

        // The new bus is given the address of the parent's bus, so the parent scope has to outlive
        // this one.
        auto signalBus = std::make_shared<Engine::SignalBus>(&container.Parent()->Resolve<Engine::SignalBus>());
        // Declared on the scene's bus, so these two signals belong to the scene and not to the
        // whole project.
        signalBus->Declare<UnitSpawnSignal, UnitsRandomSpawnSignal>();
        container.BindInstance(signalBus);
    }

    ENGINE_FIELDS(CoreGameConfigsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(CoreGameConfigsInstaller);

}  // namespace Quarn::Pellando
