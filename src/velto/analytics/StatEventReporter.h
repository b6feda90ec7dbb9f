#pragma once

#include "engine/scene/Component.h"
#include "velto/analytics/ReportInfo.h"

namespace Velto::Analytics {

class GameAnalytics;

/// The base of the game's reporters. Each watches the game, and reports one type of event.
class StatEventReporter : public Engine::Component {
public:
    /// Hands over the client. Until then reports are dropped with a warning.
    virtual void Initialize(GameAnalytics& analytics);

protected:
    /// Runs when the reporter starts. What it gives to `Keep` ends when the reporter is destroyed.
    virtual void SubscribeEvents() = 0;

    void Start() override { SubscribeEvents(); }
    void Report(const ReportInfo& info) const;

    Engine::Handle<GameAnalytics> gameAnalytics;

private:
    std::string eventName;

    ENGINE_FIELDS(StatEventReporter, (Engine::Component), eventName);
};

}  // namespace Velto::Analytics
