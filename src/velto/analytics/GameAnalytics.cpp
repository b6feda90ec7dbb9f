/*
 * Passes events to the adapters and decides when they flush. Initialize prepares the user
 * properties before it loads the adapters. Each report then refreshes those properties first, so
 * that adapters can read current values through GetUserProperties. Delayed events wait in a list
 * of their own until their time runs out, or until they are confirmed or cancelled by type.
 */
#include "velto/analytics/GameAnalytics.h"

namespace Velto::Analytics {

namespace {

void Flush(ApiAdapter& adapter, CacheType cacheType) {
    adapter.FlushInternal(cacheType);
    // The timer restarts even if nothing could be sent, so the next timed attempt is a full
    // timeout away.
    adapter.ResetTimeout();
}

}  // namespace

ENGINE_COMPONENT(GameAnalytics);

void GameAnalytics::Awake() {
    Keep(application->Quitting.Subscribe([this] {
        for (const auto& adapter : adapters) {
            if (adapter->IsStarted()) {
                Flush(*adapter, CacheType::Json);
            }
        }
    }));
}

void GameAnalytics::Initialize() {
    SetInitialUserProperties();
    for (const auto& adapter : adapters) {
        // An adapter may read the configuration through this handle while it loads.
        adapter->Provide(this);
        adapter->Load();
    }
}

void GameAnalytics::SetInitialUserProperties() {
    if (!configuration->userProperties) {
        return;
    }
    propertySource = configuration->userProperties.Create(GetObject().Scope());
    propertySource->Initialize();
    Properties initial = propertySource->GetInitialProperties();
    for (const std::string& key : configuration->mainData.defaultUserProperties) {
        // A default key that the source does not supply is still added, with an empty value.
        userProperties[key] = initial[key];
    }
}

bool GameAnalytics::IsStarted() const {
    // With no adapters at all this is true.
    return std::ranges::all_of(adapters, &ApiAdapter::IsStarted);
}

void GameAnalytics::Report(const AnalyticsEvent& event) {
    if (propertySource) {
        for (auto& [key, value] : propertySource->GetCurrentProperties()) {
            // A current value replaces an initial one of the same key, and a key missing from a
            // later answer keeps its last value.
            userProperties[key] = std::move(value);
        }
    }
    for (const auto& adapter : adapters) {
        adapter->Report(event);
    }
}

void GameAnalytics::ReportDelayed(AnalyticsEvent event, float timer) {
    // Dropping the earlier one keeps at most one delayed event per type, which is why TakeDelayed
    // can stop at the first match.
    CancelReportDelayed(event.type);
    delayedEventsCache.push_back({std::move(event), timer});
}

void GameAnalytics::ConfirmReportDelayed(const std::string& type) {
    if (const auto event = TakeDelayed(type)) {
        Report(*event);
    }
}

bool GameAnalytics::CancelReportDelayed(const std::string& type) {
    return TakeDelayed(type).has_value();
}

std::optional<AnalyticsEvent> GameAnalytics::TakeDelayed(const std::string& type) {
    const auto found =
        std::ranges::find(delayedEventsCache, type, [](const DelayedEvent& delayed) { return delayed.event.type; });
    if (found == delayedEventsCache.end()) {
        return std::nullopt;
    }
    AnalyticsEvent event = std::move(found->event);
    delayedEventsCache.erase(found);
    return event;
}

void GameAnalytics::FlushInternal(CacheType cacheType) {
    for (const auto& adapter : adapters) {
        Flush(*adapter, cacheType);
    }
}

void GameAnalytics::Update() {
    DoUpdate(Engine::UnscaledDeltaTime());
}

void GameAnalytics::DoUpdate(float deltaTime) {
    // Confirming erases the entry. Going backwards, that moves only entries already counted down,
    // so none is skipped or charged twice.
    for (std::size_t i = delayedEventsCache.size(); i-- > 0;) {
        if ((delayedEventsCache[i].timeLeft -= deltaTime) <= 0) {
            ConfirmReportDelayed(delayedEventsCache[i].event.type);
        }
    }
    for (const auto& adapter : adapters) {
        if (adapter->IsStarted()) {
            adapter->UpdateTimer(deltaTime);
            if (adapter->CurrentTime() >= configuration->timeout || adapter->CheckCacheOverflow()) {
                Flush(*adapter, CacheType::Json);
            }
        }
    }
}

}  // namespace Velto::Analytics
