#pragma once

#include "engine/scene/Component.h"
#include "velto/analytics/AnalyticsEvent.h"

namespace Velto::Analytics {

class GameAnalytics;

/// The bridge to one analytics service.
class ApiAdapter : public Engine::Component {
public:
    /// Comes before `Load`.
    void Provide(Engine::Handle<GameAnalytics> analytics) { gameAnalytics = std::move(analytics); }

    virtual void Load() = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsSessionExpired() const = 0;

    /// Answers whether the adapter took the event.
    virtual bool Report(const AnalyticsEvent& event) = 0;

    /// Whether the pending batch is full, and should leave ahead of its time.
    virtual bool CheckCacheOverflow() const = 0;
    virtual void FlushInternal(CacheType cacheType) = 0;

    /// Real seconds since the last flush.
    float CurrentTime() const { return currentTime; }
    void UpdateTimer(float deltaTime) { currentTime += deltaTime; }
    void ResetTimeout() { currentTime = 0; }

protected:
    std::string api;  // names its `AnalyticsApiMap`
    Engine::Handle<GameAnalytics> gameAnalytics;

private:
    float currentTime = 0;

    ENGINE_FIELDS(ApiAdapter, (Engine::Component), api);
};

}  // namespace Velto::Analytics
