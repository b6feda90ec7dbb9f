#pragma once

#include "device/ads/showing/IAdsShower.h"
#include "engine/core/Event.h"
#include "engine/inject/Factory.h"

namespace Quarn::Pellando {

class AdsAvailabilityChecker;
class AdUnitContainer;
class ConfigsRepository;
class LevelProgressData;
class TutorialProgressData;

/// Shows whatever is ready.
class RegularAdsShower : public IAdsShower {
public:
    using Factory = Engine::Factory<RegularAdsShower>;

    bool TryShow(AdType type, AdPlacement placement) override;
    bool TryShow(AdType type, const std::string& placementName);

private:
    Engine::Injected<AdUnitContainer> adUnitContainer;
};

/// Spares a new player the interstitials.
class FirstImpressionAdsShower : public IAdsShower {
public:
    using Factory = Engine::Factory<FirstImpressionAdsShower>;

    bool TryShow(AdType type, AdPlacement placement) override;

    /// Until the first two tutorials are done and the remote threshold level is reached.
    bool IsPlayerNew() const;

private:
    Engine::Injected<TutorialProgressData> tutorialProgressData;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<ConfigsRepository> configsRepository;
    RegularAdsShower regularAdsShower;
};

/// The shower that the game sees. It holds back interstitials that are switched off or bought off, and hands the rest
/// to the policy that was chosen at the start.
class AdsShowerDelegator : public IAdsShower {
public:
    bool TryShow(AdType type, AdPlacement placement) override;
    void SetDelegateReceiver(std::unique_ptr<IAdsShower> policy) { receiver = std::move(policy); }

    /// After every request, with its answer.
    Engine::Event<bool, AdType, AdPlacement> OnTryShow;

private:
    Engine::Injected<AdsAvailabilityChecker> adsAvailabilityChecker;
    std::unique_ptr<IAdsShower> receiver;
};

}  // namespace Quarn::Pellando
