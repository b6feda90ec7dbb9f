/*
 * Holds two of AppInstaller's groups: the services that much of the project leans on, such as
 * updaters, time, chance and scene switching, and those that apply settings to the device. Most
 * are bound behind interfaces, so the rest of the game does not name the concrete classes.
 * BindFoundation also reads one configuration value while it runs.
 */
#include "app/installers/AppInstaller.h"
#include "app/loading/UnhandledRejectionLogger.h"
#include "device/haptics/HapticsAdapter.h"
#include "device/haptics/VibrationSignalsListener.h"
#include "device/settings/GameSettingsApplicator.h"
#include "engine/scene/Installer.h"
#include "foundation/loading/LoadingRecorder.h"
#include "foundation/loading/RequestFailTryCounter.h"
#include "foundation/runtime/FpsCounter.h"
#include "foundation/scenes/IsGameplayTutorialChecker.h"
#include "velto/backend/lookups/ServerTimeGetter.h"
#include "velto/common/ContextsBridge.h"
#include "velto/common/Randomizer.h"
#include "velto/common/scenes/SceneSwitcher.h"
#include "velto/common/time/CombinedTimeGetter.h"
#include "velto/common/time/LocalTimeGetter.h"
#include "velto/common/updates/EventQueueInvoker.h"
#include "velto/common/updates/Updaters.h"
#include "velto/gui/windows/UserInterfaceConfig.h"

namespace Quarn::Pellando {

using namespace Velto::Common;

void AppInstaller::BindFoundation(Engine::Container& container) {
    container.Bind<ContextsBridge>();
    // The three updaters are created as components, not plain objects. Each is offered under
    // IUpdater with its own kind of updatable, so a subscriber picks its phase by the type it asks
    // for.
    Engine::BindNewComponent<RegularUpdater>(container).As<IUpdater<IRegularUpdatable>>();
    Engine::BindNewComponent<LateUpdater>(container).As<IUpdater<ILateUpdatable>>();
    Engine::BindNewComponent<FixedUpdater>(container).As<IUpdater<IFixedUpdatable>>();
    container.Bind<EventQueueInvoker>();
    container.Bind<FpsCounter>();
    container.Bind<SystemRandomizer>().As<IRandomizer>();
    container.Bind<LocalTimeGetter>().As<ILocalTimeGetter>();
    // Local, server and combined time have separate interfaces; code that asks for plain
    // ITimeGetter gets the combined one.
    container.Bind<Velto::Backend::ServerTimeGetter>().As<IServerTimeGetter>();
    container.Bind<CombinedTimeGetter>().As<ITimeGetter>();
    container.Bind<LoadingRecorder>();
    container.Bind<RequestFailTryCounter>();
    container.Bind<UnhandledRejectionLogger>();
    // Resolved during installation, so UserInterfaceConfig must be bound already. The fade
    // duration is read once and passed to the constructor.
    container.Bind<SceneSwitcher>(container.Resolve<Velto::GUI::UserInterfaceConfig>().FadeDuration());
    container.Bind<IsGameplayTutorialChecker>();
}

// Callers see only ISettingsApplicator and IVibrationExecutor; the signal listener is bound as
// itself.
void AppInstaller::BindDeviceSettings(Engine::Container& container) {
    container.Bind<GameSettingsApplicator>().As<ISettingsApplicator>();
    container.Bind<VibrationSignalsListener>();
    container.Bind<HapticsAdapter>().As<IVibrationExecutor>();
}

}  // namespace Quarn::Pellando
