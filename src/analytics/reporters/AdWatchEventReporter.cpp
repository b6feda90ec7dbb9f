/*
 * Turns the ad service's callbacks and the attempts to show an ad into analytics reports of a
 * common form. Follow subscribes to the callbacks of one ad format, and Queue defers each handler
 * to the event queue; show attempts are handled directly. The Wrap overloads fill in the unit, the
 * status and the player's rewarded limits, with placeholders for the watched time and the revenue,
 * which the handlers that know these values then replace.
 */
#include "analytics/reporters/GameReporter.h"
#include "device/ads/AdsConfig.h"
#include "device/ads/showing/AdsShowers.h"
#include "engine/core/Clock.h"
#include "engine/services/IAds.h"
#include "profile/local/AdsLocalData.h"
#include "velto/common/updates/EventQueueInvoker.h"

namespace Quarn::Pellando {

using Engine::AdInfo;

/// Reports the life of every ad, and with it how the player stands with the limits on rewarded ones.
class AdWatchEventReporter : public GameReporter {
    // Also stands for the limits of a placement without a config, so that 0 keeps its own meaning
    // there.
    static constexpr int NoValue = -1;
    static constexpr double MicrosPerDollar = 1'000'000;

    void SubscribeEvents() override {
        Follow(ads->interstitial);
        Follow(ads->rewarded);
        Keep(adsShowerDelegator->OnTryShow.Subscribe(this, &AdWatchEventReporter::OnTryShow));
    }

    void Follow(Engine::AdCallbacks& callbacks) {
        Queue(callbacks.Loaded, [this](const AdInfo& ad) { Report(Wrap(ad, "ready")); });
        Queue(callbacks.ReceivedReward, [this](const AdInfo& ad) { Report(Wrap(ad, "reward")); });
        Queue(callbacks.Displayed, [this](const AdInfo& ad) {
            // Taken when the queued handler runs, not in the callback itself. The closing time is
            // taken the same way, so the two are comparable.
            adWatchStart = Engine::UtcNow();
            Report(Wrap(ad, "watch"));
        });
        Queue(callbacks.RevenuePaid, [this](const AdInfo& ad) {
            ReportInfo info = Wrap(ad, "revenue");
            // Replaces the placeholder that Wrap has set. A revenue of 0.0125 dollars is reported
            // as 12500.
            info.SetValue("revenue", ad.revenue * MicrosPerDollar);
            Report(info);
        });
        Queue(callbacks.Hidden, [this](const AdInfo& ad) {
            ReportInfo info = Wrap(ad, "close");
            // The collector's reports read the seconds past the last whole minute (0 to 59), not the total:
            // a 75 s ad reports 15. A close with no display before it keeps the placeholder.
            if (const auto start = std::exchange(adWatchStart, std::nullopt)) {
                const auto watched = std::chrono::floor<std::chrono::seconds>(Engine::UtcNow() - *start);
                info.SetValue("watched_time", watched.count() % 60);
            }
            Report(info);
        });
        Queue(callbacks.DisplayFailed,
              [this](const AdInfo& ad, const std::string& error) { Report(Wrap(ad, "error_display_" + error)); });
        // There is no ad to describe when loading fails, only a unit id, so this report carries
        // neither a placement nor a network name.
        Queue(callbacks.LoadFailed, [this](const std::string& unitId, const std::string& error) {
            Report(Wrap(unitId, "error_loaded_" + error));
        });
    }

    /// The service may call back on a thread of its own, so the handler gets copies in the next update.
    template <class... Args, class Handler>
    void Queue(Engine::Event<Args...>& callback, Handler handler) {
        // A handler may take its arguments by reference, because they refer to the copies held by
        // the queued closure and not to the caller's objects, which may be gone by then.
        Keep(callback.Subscribe(
            [this, handler](Args... args) { eventQueueInvoker->Enqueue([handler, args...] { handler(args...); }); }));
    }

    void OnTryShow(bool result, AdType type, AdPlacement placement) {
        const AdUnitConfig* unit = adsConfig->TryGetAdUnitConfig(type);
        // Dereferences `unit`, so it may be called only after a null check, as both calls below
        // do.
        const auto report = [&](std::string_view status) {
            const auto& names = AdsConfig::AdPlacementMap();
            ReportInfo info = Wrap(unit->AdUnitId(), status);
            info.SetValue("placement", names.contains(placement) ? names.at(placement) : "");
            Report(info);
        };
        // A rewarded attempt is reported even if it fails. One that succeeds gives two reports,
        // "click_client" and then "start"; other types give "start" alone, and only on success.
        if (unit && type == AdType::Rewarded) {
            report("click_client");
        }
        if (unit && result) {
            report("start");
        }
    }

    ReportInfo Wrap(const std::string& adUnitId, std::string_view status) {
        ReportInfo info;
        info.SetValue("unit_id", adUnitId);
        info.SetValue("status", status);
        info.SetValue("watched_time", NoValue);
        info.SetValue("revenue", NoValue);
        info.SetValue("rv_timer", GetRewardedResetRemainingTime(AdPlacement::LevelExtensionTime));
        info.SetValue("rv_coin", GetRewardedResetRemainingTime(AdPlacement::GetMoney));
        info.SetValue("coins_rv", GetAvailableRewardedCount(AdPlacement::GetMoney));
        return info;
    }

    ReportInfo Wrap(const AdInfo& ad, std::string_view status) {
        ReportInfo info = Wrap(ad.unitId, status);
        info.SetValue("placement", ad.placement);
        info.SetValue("network_name", ad.networkName);
        return info;
    }

    /// 0 while no view of this period is used.
    std::int64_t GetRewardedResetRemainingTime(AdPlacement placement) {
        const RewardedPlacementConfig* config = adsConfig->TryGetPlacementConfig(placement);
        if (!config) {
            return NoValue;
        }
        // Fetched before the period is read, because the check inside may reset the record.
        const RewardedAdUnitData& record = CurrentRecord(placement, *config);
        const std::int64_t periodEnd = record.PeriodStart() + config->period;
        // With a period of 3600 that started at 1000 and one view used, the time 1600 gives 4600 -
        // 1600 = 3000.
        return record.RewardCount() == 0 ? 0 : periodEnd - Velto::Common::TimeUtility::UnixTime();
    }

    int GetAvailableRewardedCount(AdPlacement placement) {
        const RewardedPlacementConfig* config = adsConfig->TryGetPlacementConfig(placement);
        // With a limit of 5 and 2 views used, 3 are left.
        return config ? config->maxCount - CurrentRecord(placement, *config).RewardCount() : NoValue;
    }

    const RewardedAdUnitData& CurrentRecord(AdPlacement placement, const RewardedPlacementConfig& config) {
        RewardedAdUnitData& record = adsLocalData->GetOrCreateData(placement);
        // Saves only after a reset, so most reports write nothing; still, building a report can
        // change the stored data.
        if (record.CheckPeriodReset(config.period)) {
            adsLocalData->Save();
        }
        return record;
    }

    Engine::Injected<Engine::IAds> ads;
    Engine::Injected<AdsLocalData> adsLocalData;
    Engine::Injected<AdsShowerDelegator> adsShowerDelegator;
    Engine::Injected<AdsConfig> adsConfig;
    Engine::Injected<Velto::Common::EventQueueInvoker> eventQueueInvoker;
    std::optional<Engine::UtcTime> adWatchStart;  // of the ad on the screen

    ENGINE_FIELDS(AdWatchEventReporter, (GameReporter));
};

ENGINE_COMPONENT(AdWatchEventReporter);

}  // namespace Quarn::Pellando
