/*
 * Registers the ad configuration, the ad units, the showers and the services that react to ad
 * events. Only the configuration asset is loaded during installation; the rest is handed to the
 * container as types for it to build.
 */
#include "app/installers/BindConfig.h"
#include "device/ads/AdsConfig.h"
#include "device/ads/showing/AdsAvailabilityChecker.h"
#include "device/ads/showing/AdsShowers.h"
#include "device/ads/triggers/AdEventsHandler.h"
#include "device/ads/triggers/AdPlacementsActivator.h"
#include "device/ads/triggers/InactivityChecker.h"
#include "device/ads/units/AdUnits.h"
#include "engine/scene/Installer.h"

namespace Quarn::Pellando {

/// Binds the ad services. They show nothing until the ads loading stage has started them.
class AdsInstaller : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override {
        BindConfig<AdsConfig>(container);
        container.Bind<InterstitialAdUnit>();
        container.Bind<RewardedAdUnit>();
        container.Bind<AdUnitContainer>();
        container.Bind<AdsAvailabilityChecker>();
        // Code that shows ads asks for IAdsShower and gets the delegator; the regular and first
        // impression showers are reached through their factories.
        container.Bind<AdsShowerDelegator>().As<IAdsShower>();
        // The factory is bound, not the shower, so showers are made on request.
        container.Bind<RegularAdsShower::Factory>();
        container.Bind<FirstImpressionAdsShower::Factory>();
        container.Bind<AdPlacementsActivator>();
        container.Bind<InactivityChecker>();
        container.Bind<AdEventsHandler>();
    }

    ENGINE_FIELDS(AdsInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(AdsInstaller);

}  // namespace Quarn::Pellando
