/*
 * Fills the container with the services that save, authenticate and track the player, then with
 * the counters and the lives. Much of it is bound behind interfaces, so an implementation can be
 * replaced here without touching the classes that use it. The two private helpers need nothing but
 * the container, which is why they are static.
 */
#include "engine/scene/Installer.h"
#include "meta/rewards/RewardApplier.h"
#include "profile/auth/ConnectionRestoredProfileReauthenticator.h"
#include "profile/auth/ProfileAuthenticator.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CompositeValueProvider.h"
#include "profile/counters/ValueAdapters.h"
#include "profile/lives/LifeMaxValueChecker.h"
#include "profile/lives/LifeStartRecoverTimeStorage.h"
#include "profile/lives/LivesChanger.h"
#include "profile/lives/LivesConfig.h"
#include "profile/lives/LivesInfo.h"
#include "profile/lives/LivesRecoverer.h"
#include "profile/lives/PastTimeValueRecoverApplier.h"
#include "profile/progress/LocationProgressData.h"
#include "profile/state/UserStateTracker.h"
#include "ui/windows/level/UserStateFollower.h"

namespace Quarn::Pellando {

/// Binds the services around the player's profile. The profile loading stage adds the progress documents.
class ProfileInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        container.Bind<UserProfileDataSaver>();
        // Code that asks for IAuthTokenProvider gets the device's token; another way to sign in
        // would be swapped in on this line.
        container.Bind<DeviceAuthTokenProvider>().As<IAuthTokenProvider>();
        container.Bind<ProfileAuthenticator>();
        container.Bind<ConnectionRestoredProfileReauthenticator>();
        container.Bind<CurrentLocationTypeGetter>();
        container.Bind<UserStateTracker>();
        container.Bind<UserStateFollower>();
        container.Bind<RewardApplier>();
        BindCounters(container);
        BindLives(container);
    }

private:
    static void BindCounters(Engine::Container& container) {
        // One provider answers for three kinds of counter. A class asks for the ICounterProvider
        // of the kind it counts, such as ICounterProvider<ResourceType>, and is led to this same
        // binding.
        container.Bind<CompositeValueProvider>()
            .As<ICounterProvider<CurrencyType>, ICounterProvider<ResourceType>, ICounterProvider<GameHelper>>();
        container.Bind<CounterLag>();
        container.Bind<ShownCoins>();
        container.Bind<ShownStars>();
    }

    static void BindLives(Engine::Container& container) {
        // Both interfaces lead to LivesConfig, so the recovery rules and the maximum come from one
        // config. These lines add only the aliases, and LivesConfig itself must be bound for them
        // to resolve.
        container.BindAlias<ILifeRecoverConfig, LivesConfig>();
        container.BindAlias<ILifeMaxValueConfig, LivesConfig>();
        container.Bind<LivesChanger>().As<ILifeIncreaser>();
        container.Bind<LifeStartRecoverTimeStorage>().As<ILifeStartRecoverTimeStorage>();
        container.Bind<LifeTimeDiffGetter>().As<ILifeTimeDiffGetter>();
        container.Bind<LifePastTimeValuerRecoverApplier>().As<ILifePastTimeValueRecoverApplier>();
        container.Bind<LivesRecoverer>();
        container.Bind<LivesInfo>();
        // Unlike its neighbours, the checker is an engine component, so it is made through
        // BindNewComponent and not by a plain Bind.
        Engine::BindNewComponent<LifeMaxValueChecker>(container).As<ILifeMaxValueChecker>();
    }

    ENGINE_FIELDS(ProfileInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(ProfileInstaller);

}  // namespace Quarn::Pellando
