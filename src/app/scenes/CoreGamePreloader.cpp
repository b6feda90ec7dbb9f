/*
 * Listens for the return to the menu and then starts loading the units of the level that the
 * player's progress points to.
 */
#include "app/scenes/CoreGamePreloader.h"

#include "engine/inject/SignalBus.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/signals/LevelSignals.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"
#include "velto/common/updates/CoroutineHost.h"

namespace Quarn::Pellando {

void CoreGamePreloader::Initialize() {
    subscription = signalBus->Subscribe<GoToMetaSignal>(this, &CoreGamePreloader::Preload);
}

void CoreGamePreloader::Preload() {
    // Config and progress are read anew on each signal, so a level won since the last visit
    // changes what is loaded. The coroutine host runs the load, and the signal's sender does not
    // wait for it.
    const auto levels = configsRepository->Pull<LevelSystemConfigSrc>();
    coroutineHost->Launch(
        unitEntityPrefabProvider->Load(levels->GetAvailableLevelConfig(*levelProgressData, *resources)));
}

}  // namespace Quarn::Pellando
