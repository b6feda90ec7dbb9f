#pragma once

#include "tests/playtest/Driver.h"
#include "tests/support/TestEngine.h"
#include "velto/analytics/AnalyticsEvent.h"

namespace Velto::Analytics {
class GameAnalytics;
}

namespace Testing {

/// What the sandbox's collector holds after a flush: oldest first, and from all runs.
std::vector<Velto::Analytics::AnalyticsEvent> CollectedEvents(Quarn::Pellando::Driver& game);
std::vector<Velto::Analytics::Properties> CollectedEvents(Quarn::Pellando::Driver& game, std::string_view type);

/// The real game, started as far as its analytics, and what the sandbox's collector has received from it.
class AnalyticsRig {
public:
    using Values = Velto::Analytics::Properties;

    AnalyticsRig() { Start(); }

    /// Ends the game if it is running, and starts it on the same save folder.
    void Start();

    Velto::Analytics::GameAnalytics& Analytics();

    std::vector<Velto::Analytics::AnalyticsEvent> Collected() { return CollectedEvents(*game); }
    std::vector<Values> Collected(std::string_view type) { return CollectedEvents(*game, type); }

    TemporaryFolder folder;
    std::optional<Quarn::Pellando::Driver> game;
};

}  // namespace Testing
