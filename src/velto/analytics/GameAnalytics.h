#pragma once

#include "engine/host/Application.h"
#include "velto/analytics/AnalyticsConfiguration.h"
#include "velto/analytics/ApiAdapter.h"

namespace Velto::Analytics {

/// The analytics client: hands every event to its adapters, keeps the user properties, and says when to flush.
class GameAnalytics : public Engine::Component {
public:
    void Initialize();
    bool IsStarted() const;

    void Report(const AnalyticsEvent& event);

    /// Reports after so many real seconds, in place of a delayed report of the same type.
    void ReportDelayed(AnalyticsEvent event, float timer);
    void ConfirmReportDelayed(const std::string& type);
    bool CancelReportDelayed(const std::string& type);

    void FlushInternal(CacheType cacheType);
    void DoUpdate(float deltaTime);

    const AnalyticsConfiguration& Configuration() const { return *configuration; }
    const Properties& GetUserProperties() const { return userProperties; }

private:
    struct DelayedEvent {
        AnalyticsEvent event;
        float timeLeft;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override { FlushInternal(CacheType::Memory); }

    void SetInitialUserProperties();
    std::optional<AnalyticsEvent> TakeDelayed(const std::string& type);

    Engine::Injected<Engine::Application> application;
    Engine::Asset<AnalyticsConfiguration> configuration;
    std::vector<Engine::Handle<ApiAdapter>> adapters;

    std::unique_ptr<UserProperties> propertySource;
    Properties userProperties;
    std::vector<DelayedEvent> delayedEventsCache;

    ENGINE_FIELDS(GameAnalytics, (Engine::Component), configuration, adapters);
};

}  // namespace Velto::Analytics
