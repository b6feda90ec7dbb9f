#pragma once

#include "device/ads/units/IAdUnit.h"
#include "engine/core/Routine.h"
#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/services/IAds.h"
#include "velto/common/updates/EventQueueInvoker.h"

namespace Quarn::Pellando {

struct AdsConfig;
class ConfigsRepository;

/// What the units share: loading the next ad after each one, and waiting ever longer while loads fail.
class AdUnit : public IAdUnit, public Engine::IDisposable {
public:
    void Initialize() override;
    bool IsReady() const override { return ads->IsReady(format, unitId); }
    void Show(const std::string& placement) override { ads->Show(format, unitId, placement); }
    void Dispose() override;

protected:
    AdUnit(AdType type, Engine::AdFormat format) : type(type), format(format) {}

    /// The service may call back on a thread of its own, so the reaction waits for the next update.
    template <class... Args>
    void React(Engine::Event<Args...>& callback, std::function<void()> reaction) {
        subscriptions += callback.Subscribe([this, reaction] { eventQueueInvoker->Enqueue(reaction); });
    }

    Engine::Injected<Engine::IAds> ads;

private:
    void Load() { ads->Load(format, unitId); }
    void RetryLater();

    Engine::Injected<AdsConfig> adsConfig;
    Engine::Injected<Velto::Common::EventQueueInvoker> eventQueueInvoker;
    Engine::Injected<Engine::RoutineScheduler> scheduler;
    AdType type;
    Engine::AdFormat format;
    std::string unitId;
    int retryAttempt = 0;  // failed loads in a row
    Engine::RunningRoutine retry;
    Engine::Subscriptions subscriptions;
};

/// The ad that the player did not ask for. It keeps its distance from the last ad of either kind.
class InterstitialAdUnit : public AdUnit {
public:
    InterstitialAdUnit() : AdUnit(AdType::Interstitial, Engine::AdFormat::Interstitial) {}

    void Initialize() override;
    bool IsReady() const override;
    void Show(const std::string& placement) override;

    /// In game time, which stands still during a pause.
    double NextShowAvailableTime() const { return nextShowAvailableTime; }

private:
    void Postpone();

    Engine::Injected<ConfigsRepository> configsRepository;
    double nextShowAvailableTime = 0;
};

struct RewardAdResult {
    bool getReward = false;
};

/// The ad that the player watches for a reward.
class RewardedAdUnit : public AdUnit {
public:
    RewardedAdUnit() : AdUnit(AdType::Rewarded, Engine::AdFormat::Rewarded) {}

    void Initialize() override;

    /// Once for every ad that was told to show.
    Engine::Event<RewardAdResult> OnRewardResult;

private:
    bool receivedReward = false;
};

}  // namespace Quarn::Pellando
