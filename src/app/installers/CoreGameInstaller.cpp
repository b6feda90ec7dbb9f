/*
 * Fills the scope of a scene with levels: board and input helpers, the simulation systems, the
 * level loop, and the boosters and preboosters. What must be kept from one scene to the next is
 * bound by AppInstaller instead, and the services here may draw on it. Objects made anew during
 * play are bound through their factories, the others directly.
 */
#include "analytics/collectors/WindowTimeSpentDataCollector.h"
#include "app/scenes/CoreGamePreloader.h"
#include "device/sound/loops/LoopHandlers.h"
#include "engine/scene/Installer.h"
#include "level/boosters/BoosterActivator.h"
#include "level/boosters/FreezeTimeBooster.h"
#include "level/input/MoveInputStateMachine.h"
#include "level/input/PlayAreaSetter.h"
#include "level/loop/GameStateMachine.h"
#include "level/loop/GameplayObjects.h"
#include "level/loop/GroundFallSoundPlayer.h"
#include "level/preboosters/ChosenPreboostersStorage.h"
#include "level/preboosters/MagnetApplyingChecker.h"
#include "level/preboosters/PreboosterApplyingChecker.h"
#include "level/preboosters/PreboosterApplyingScheduler.h"
#include "level/preboosters/PreboosterUserQuantitySpender.h"
#include "level/streak/Shaker.h"
#include "level/streak/StreakVictorySaver.h"
#include "level/timer/TimePurchaseChecker.h"
#include "profile/commit/ProfileInfoInitializer.h"
#include "simulation/SimulationSystems.h"
#include "simulation/board/BoardMover.h"
#include "simulation/spawn/SpawnRankDistibutor.h"
#include "simulation/units/EntitiesDestroyer.h"
#include "ui/windows/flying/MenuRewardsShow.h"

namespace Quarn::Pellando {

/// Binds the services of a scene in which levels are played.
class CoreGameInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<SpawnRankDistibutor>();
        container.Bind<BoardMover>();
        container.Bind<EntitiesDestroyer>();
        container.Bind<ProfileInfoInitializer>();
        container.Bind<PlayAreaSetter>();
        // The handlers bound by AudioEventsInstaller do not include this one; it comes with the
        // level scene.
        container.Bind<GameplayAmbientSoundEventHandler>();
        container.Bind<CoreGamePreloader>();
        container.Bind<SettingsWindowTimeSpentDataCollector>();
        container.Bind<PauseWindowTimeSpentDataCollector>();

        // Only the factory is bound, so the state machine cannot be injected directly: whoever
        // needs one creates it.
        container.Bind<MoveInputStateMachine::Factory>();

        // The simulation's own function binds its systems, so a new system is added there and not
        // in this installer.
        BindSimulationSystems(container);
        BindLevelLoop(container);
        BindGameHelpers(container);
    }

private:
    // Binds what starts, runs and clears a level.
    static void BindLevelLoop(Engine::Container& container) {
        container.Bind<TimePurchaseChecker>();
        container.Bind<StreakVictoryPreparer>();
        container.Bind<GroundFallSoundPlayer>();
        container.Bind<GameplayObjectsDisposer>();
        container.Bind<GameplayObjectsCreator>();
        container.Bind<MenuRewardsShow>();
        // An alias and not a second binding: asking for the interface or for the class leads to
        // the same MenuRewardsShow.
        container.BindAlias<IMenuRewardsShow, MenuRewardsShow>();

        // The factory belongs to the scene, while LevelFailApplierStorage is bound in the project
        // scope by AppInstaller.
        container.Bind<LevelFailApplier::Factory>();
        container.Bind<Shaker::Factory>();
        container.Bind<GameStateMachine::Factory>();
    }

    // Binds boosters, used during a level, and preboosters, chosen ahead of it.
    static void BindGameHelpers(Engine::Container& container) {
        container.Bind<BoosterActivator>();
        container.Bind<FreezeTimeBooster>();
        container.Bind<PreboosterApplyingChecker>();
        container.Bind<MagnetApplyingChecker>();
        container.Bind<ChosenPreboostersStorageCreator>();
        container.Bind<PreboosterUserQuantitySpender>();
        // The storage is made through this factory, so it is not one fixed object of the scene;
        // ChosenPreboostersStorageCreator above is bound directly.
        container.Bind<ChosenPreboostersStorage::Factory>();
        container.Bind<PreboosterApplyingScheduler::Factory>();
    }

    ENGINE_FIELDS(CoreGameInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(CoreGameInstaller);

}  // namespace Quarn::Pellando
