/*
 * Turns a reporter's gathered parameters into an event under its configured name and hands it to
 * the client, if there is one.
 */
#include "velto/analytics/StatEventReporter.h"

#include "engine/core/Log.h"
#include "velto/analytics/GameAnalytics.h"

namespace Velto::Analytics {

void StatEventReporter::Initialize(GameAnalytics& analytics) {
    gameAnalytics = analytics;
}

void StatEventReporter::Report(const ReportInfo& info) const {
    if (gameAnalytics) {
        gameAnalytics->Report(info.GenerateProp(eventName));
    } else {
        // The dynamic type names the concrete reporter, not this base.
        Engine::Log::Warning("<color=red>Game Analytics</color> has not been provided! ({})",
                             Engine::ShortTypeName(typeid(*this)));
    }
}

}  // namespace Velto::Analytics
