#include "app/loading/UnhandledRejectionLogger.h"
#include "backend/client/lookups/ServerTimeGetter.h"
#include "device/haptics/HapticsAdapter.h"
#include "device/haptics/VibrationSignalsListener.h"
#include "device/settings/GameSettingsApplicator.h"
#include "engine/scene/Installer.h"
#include "foundation/common/AppService.h"
#include "foundation/common/ContextsBridge.h"
#include "foundation/common/Randomizer.h"
#include "foundation/common/documents/Profile.h"
#include "foundation/common/scenes/SceneSwitcher.h"
#include "foundation/common/time/CombinedTimeGetter.h"
#include "foundation/common/time/LocalTimeGetter.h"
#include "foundation/common/updates/EventQueueInvoker.h"
#include "foundation/common/updates/Updaters.h"
#include "foundation/loading/LoadingRecorder.h"
#include "foundation/loading/RequestFailTryCounter.h"
#include "foundation/runtime/FpsCounter.h"
#include "foundation/runtime/UnsavedChangesSaver.h"
#include "foundation/scenes/IsGameplayTutorialChecker.h"
#include "level/boosters/BoosterCounter.h"
#include "level/combo/ComboCounter.h"
#include "level/combo/ComboRewarder.h"
#include "level/loop/CanPlayChecker.h"
#include "level/loop/MenuChecker.h"
#include "level/loop/SimplePauseHandler.h"
#include "level/presentation/effects/ParticleFactory.h"
#include "level/results/FirstLevelResultStorage.h"
#include "level/results/RemainedTimeRewarder.h"
#include "level/timer/Timer.h"
#include "profile/commit/AbTestProfileData.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/local/AdsLocalData.h"
#include "profile/local/AgreementLocalData.h"
#include "profile/local/AnalyticsLocalData.h"
#include "profile/local/AuthLocalData.h"
#include "profile/local/GameSettingsLocalData.h"
#include "profile/local/GeoLocalData.h"
#include "profile/local/LocalCounters.h"
#include "profile/local/LocationProgressLocalData.h"
#include "profile/local/MapProgressLocalData.h"
#include "profile/local/NotificationsLocalData.h"
#include "simulation/DefaultWorld.h"
#include "simulation/units/UnitsEntitiesCustomPrefabProvider.h"
#include "ui/gui/windows/UserInterfaceConfig.h"

namespace Quarn::Pellando {

using namespace Velto::Common;

/// Binds the services that last the whole run.
class AppInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        InstallServices(container);
        BindFoundation(container);
        BindDeviceSettings(container);
        container.Bind<ExtendedParticleFactory>().As<ParticleFactory>();
        BindEcsDependencies(container);
        BindLevelPlay(container);
        LoadProfile(container);
    }

private:
    void InstallServices(Engine::Container& container) const {
        for (IAppService* service : services->GetComponentsInChildren<IAppService>()) {
            service->BindTo(container);
        }
    }

    static void BindDeviceSettings(Engine::Container& container) {
        container.Bind<GameSettingsApplicator>().As<ISettingsApplicator>();
        container.Bind<VibrationSignalsListener>();
        container.Bind<HapticsAdapter>().As<IVibrationExecutor>();
    }

    static void BindFoundation(Engine::Container& container) {
        container.Bind<ContextsBridge>();
        Engine::BindNewComponent<RegularUpdater>(container).As<IUpdater<IRegularUpdatable>>();
        Engine::BindNewComponent<LateUpdater>(container).As<IUpdater<ILateUpdatable>>();
        Engine::BindNewComponent<FixedUpdater>(container).As<IUpdater<IFixedUpdatable>>();
        container.Bind<EventQueueInvoker>();
        container.Bind<FpsCounter>();
        container.Bind<SystemRandomizer>().As<IRandomizer>();
        container.Bind<LocalTimeGetter>().As<ILocalTimeGetter>();
        container.Bind<Velto::Backend::ServerTimeGetter>().As<IServerTimeGetter>();
        container.Bind<CombinedTimeGetter>().As<ITimeGetter>();
        container.Bind<LoadingRecorder>();
        container.Bind<RequestFailTryCounter>();
        container.Bind<UnhandledRejectionLogger>();
        container.Bind<SceneSwitcher>(container.Resolve<Velto::GUI::UserInterfaceConfig>().FadeDuration());
        container.Bind<IsGameplayTutorialChecker>();
    }

    static void BindEcsDependencies(Engine::Container& container) {
        container.Bind<DefaultWorld>().As<Engine::World>().Eager();
        container.Bind<UnitsEntitiesCustomPrefabProvider>().As<IUnitEntityPrefabProvider>();
    }

    static void BindLevelPlay(Engine::Container& container) {
        container.Bind<SimplePauseHandler>().As<IPauseHandler>();
        container.Bind<MenuChecker>();
        container.Bind<CanPlayChecker>();
        container.BindAlias<ITimeDecrementor, Timer>();
        container.Bind<RemainedTimeRewarder>();
        container.Bind<FirstLevelResultStorage>();
        container.Bind<BoosterCounter>();
        container.Bind<ComboBridge>();
        container.Bind<ComboRewardStorage>();
        container.Bind<ComboCounter>();
        container.Bind<ComboRewarder>().As<IMaxComboDecrementor>().Eager();
    }

    void LoadProfile(Engine::Container& container) const {
        container.Bind<Profile>(scrambleKey);
        BindLocalData<AgreementLocalData>(container, "agreement");
        BindLocalData<GameSettingsLocalData>(container, "game_settings");
        BindLocalData<CurrencyLocalData>(container, "currency");
        BindLocalData<ResourcesLocalData>(container, "resources");
        BindLocalData<NotificationsLocalData>(container, "notifications");
        BindLocalData<GeoLocalData>(container, "geo_info");
        BindLocalData<MapProgressLocalData>(container, "map_progress");
        BindLocalData<LocationProgressLocalData>(container, "location_progress");
        BindLocalData<AnalyticsLocalData>(container, "analytics");
        BindLocalData<AuthLocalData>(container, "auth_tokens");
        BindLocalData<AdsLocalData>(container, "ads");
        BindServerData<UserServerProfileData>(container, "profile");
        BindServerData<AbTestProfileData>(container, "ab_info");
        container.Bind<UnsavedChangesSaver>();
    }

    template <class Document>
    static void BindLocalData(Engine::Container& container, const std::string& name) {
        container.BindInstance(container.Resolve<Profile>().InitLocalData<Document>(name));
    }

    template <class Document>
    static void BindServerData(Engine::Container& container, const std::string& name) {
        container.BindInstance(container.Resolve<Profile>().InitServerData<Document>(name));
    }

    Engine::Handle<Engine::Object> services;  // the project's copy of the services template
    std::string scrambleKey{Profile::DefaultScrambleKey};

    ENGINE_FIELDS(AppInstaller, (Engine::Installer), services, scrambleKey);
};

ENGINE_COMPONENT(AppInstaller);

}  // namespace Quarn::Pellando
