/*
 * Keeps an ad of each format loaded and decides when it may be shown. The base class looks up the
 * unit's id, starts the first load, and loads again after an ad is hidden or fails to display;
 * failed loads are retried with growing delays. The derived classes call the base Initialize first
 * and then add their own reactions to the same service callbacks. All reactions go through the
 * event queue.
 */
#include "device/ads/units/AdUnits.h"

#include "device/ads/AdsConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "foundation/configs/AdsConfigSrc.h"
#include "foundation/configs/ConfigsRepository.h"
#include "velto/common/time/ExponentialBackOff.h"

namespace Quarn::Pellando {

void AdUnit::Initialize() {
    // Without a config entry, nothing is loaded and no load is retried.
    const AdUnitConfig* adUnitConfig = adsConfig->TryGetAdUnitConfig(type);
    if (!adUnitConfig) {
        Engine::Log::Error("AdsConfig has no unit for {}", Engine::EnumName(type));
        return;
    }
    unitId = adUnitConfig->AdUnitId();

    Engine::AdCallbacks& callbacks = ads->Callbacks(format);
    // A success ends the row of failures, so the next failure waits 2 s again.
    React(callbacks.Loaded, [this] { retryAttempt = 0; });
    React(callbacks.LoadFailed, [this] { RetryLater(); });
    React(callbacks.DisplayFailed, [this] { Load(); });
    React(callbacks.Hidden, [this] { Load(); });
    Load();
}

void AdUnit::Dispose() {
    subscriptions.Clear();
    retry.Stop();
}

void AdUnit::RetryLater() {
    // A unit keeps trying for as long as it lives: 2 s after the first failure, then twice as long each time.
    constexpr Velto::Common::ExponentialBackOff BackOff;
    // The counter rises before it is used, so failures one, two and three wait 2, 4 and 8 s.
    retry =
        scheduler->Run(Engine::After(Engine::RealSeconds(BackOff.SecondsAfter(++retryAttempt)), [this] { Load(); }));
}

void InterstitialAdUnit::Initialize() {
    AdUnit::Initialize();
    React(ads->interstitial.Displayed, [this] { Postpone(); });
    React(ads->rewarded.Displayed, [this] { Postpone(); });
}

// The comparison is strict: shown at game time 100 with an interval of 60, the next ad is ready
// only after 160.
bool InterstitialAdUnit::IsReady() const {
    return AdUnit::IsReady() && Engine::Clock::Current().Time() > nextShowAvailableTime;
}

void InterstitialAdUnit::Show(const std::string& placement) {
    // Asks the base class on purpose of readiness alone: the spacing counts in IsReady, not here.
    if (AdUnit::IsReady()) {
        AdUnit::Show(placement);
    }
}

void InterstitialAdUnit::Postpone() {
    nextShowAvailableTime =
        Engine::Clock::Current().Time() + configsRepository->Pull<AdsConfigSrc>()->interstitialInterval;
}

void RewardedAdUnit::Initialize() {
    AdUnit::Initialize();
    // The flag belongs to one showing. With a reward, true goes out at once and Hidden stays
    // quiet; without one, Hidden reports false.
    React(ads->rewarded.Displayed, [this] { receivedReward = false; });
    React(ads->rewarded.ReceivedReward, [this] {
        receivedReward = true;
        OnRewardResult.Invoke({.getReward = true});
    });
    React(ads->rewarded.DisplayFailed, [this] { OnRewardResult.Invoke({.getReward = false}); });
    React(ads->rewarded.Hidden, [this] {
        if (!receivedReward) {
            OnRewardResult.Invoke({.getReward = false});
        }
    });
}

}  // namespace Quarn::Pellando
