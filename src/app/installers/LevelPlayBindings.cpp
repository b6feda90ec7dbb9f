/*
 * Holds three of AppInstaller's groups: the board's factories, the simulation world, and the rules
 * around a level such as pausing, results, boosters and combos. They sit in the project scope, so
 * their state carries over when a level scene is replaced. CoreGameInstaller binds the parts that
 * belong to a single scene.
 */
#include "app/installers/AppInstaller.h"
#include "engine/scene/Installer.h"
#include "level/boosters/BoosterCounter.h"
#include "level/combo/ComboCounter.h"
#include "level/combo/ComboRewarder.h"
#include "level/loop/CanPlayChecker.h"
#include "level/loop/MenuChecker.h"
#include "level/loop/SimplePauseHandler.h"
#include "level/presentation/effects/ParticleFactory.h"
#include "level/results/LevelEnd.h"
#include "level/results/LevelFailApplier.h"
#include "level/results/LevelSuccessApplier.h"
#include "level/results/RemainedTimeRewarder.h"
#include "level/streak/StreakVictorySaver.h"
#include "level/timer/Timer.h"
#include "meta/offers/FirstLevelResultStorage.h"
#include "simulation/DefaultWorld.h"
#include "simulation/units/UnitsEntitiesCustomPrefabProvider.h"

namespace Quarn::Pellando {

void AppInstaller::BindBoard(Engine::Container& container) {
    container.Bind<ExtendedParticleFactory>().As<ParticleFactory>();
    container.Bind<UnitsEntitiesCustomPrefabProvider>().As<IUnitEntityPrefabProvider>();
}

void AppInstaller::BindEcsDependencies(Engine::Container& container) {
    // Eager, so the world is built without waiting for someone to ask for it; it is reached as
    // Engine::World.
    container.Bind<DefaultWorld>().As<Engine::World>().Eager();
}

void AppInstaller::BindLevelPlay(Engine::Container& container) {
    container.Bind<SimplePauseHandler>().As<IPauseHandler>();
    container.Bind<MenuChecker>();
    container.Bind<CanPlayChecker>();
    // Binds only the alias: Timer needs a binding of its own by the time ITimeDecrementor is
    // resolved.
    container.BindAlias<ITimeDecrementor, Timer>();
    container.Bind<RemainedTimeRewarder>();
    container.Bind<FirstLevelResultStorage>();
    // The end of a level is asked for by windows, which live as long as the project does, and its parts with it.
    container.Bind<LevelEnd>();
    container.Bind<StreakVictorySaver>();
    container.Bind<LevelSuccessApplier>();
    // Stays for the whole run, while the factory of LevelFailApplier is bound anew by
    // CoreGameInstaller.
    container.Bind<LevelFailApplierStorage>();
    container.Bind<BoosterCounter>();
    container.Bind<ComboBridge>();
    container.Bind<ComboRewardStorage>();
    container.Bind<ComboCounter>();
    // Eager, so the rewarder exists from the start even if nobody asks for IMaxComboDecrementor.
    container.Bind<ComboRewarder>().As<IMaxComboDecrementor>().Eager();
}

}  // namespace Quarn::Pellando
