#include "analytics/collectors/TosEventsStorage.h"
#include "velto/analytics/GameAnalytics.h"
#include "velto/analytics/StatEventReporter.h"

namespace Quarn::Pellando {

/// Reports the answers of the consent screen as soon as the client can take them.
class TosEventReporter : public Velto::Analytics::StatEventReporter {
    void SubscribeEvents() override { Launch(WaitForGameAnalyticsReadyAndSendReports()); }

    Engine::Routine WaitForGameAnalyticsReadyAndSendReports() {
        co_await Engine::Until([this] { return gameAnalytics && gameAnalytics->IsStarted(); });
        for (auto& reports = storage->GetReports(); !reports.empty(); reports.pop()) {
            Report(reports.front());
        }
    }

    Engine::Injected<TosEventsStorage> storage;

    ENGINE_FIELDS(TosEventReporter, (Velto::Analytics::StatEventReporter));
};

ENGINE_COMPONENT(TosEventReporter);

}  // namespace Quarn::Pellando
