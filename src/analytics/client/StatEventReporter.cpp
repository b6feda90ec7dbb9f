/*
 * Turns a filled-in report into event properties and hands them to the analytics client given to
 * Initialize; a report made before that is dropped, with a warning that names the reporter's
 * concrete type.
 */
#include "analytics/client/StatEventReporter.h"

#include "analytics/client/GameAnalytics.h"
#include "engine/core/Log.h"

namespace Velto::Analytics {

void StatEventReporter::Initialize(GameAnalytics& analytics) {
    gameAnalytics = analytics;
}

void StatEventReporter::Report(const ReportInfo& info) const {
    if (gameAnalytics) {
        gameAnalytics->Report(info.GenerateProp(eventName));
    } else {
        Engine::Log::Warning("<color=red>Game Analytics</color> has not been provided! ({})",
                             Engine::ShortTypeName(typeid(*this)));
    }
}

}  // namespace Velto::Analytics
