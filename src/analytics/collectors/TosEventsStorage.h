/*
 * Queues one analytics report each time the consent signal fires. The queue is handed out by
 * mutable reference, so that whoever sends the reports can also remove them from it.
 */
#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/Lifecycle.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/SettingsSignals.h"
#include "velto/analytics/ReportInfo.h"

#include <queue>

namespace Quarn::Pellando {

/// Keeps the answers of the consent screen, which comes before the analytics client starts.
class TosEventsStorage : public Engine::IInitializable {
public:
    void Initialize() override {
        subscription = signalBus->Subscribe<UserConsentReceivedSignal>([this] {
            // The report is built inside the queue, so the values set through this reference are
            // the queued ones.
            Velto::Analytics::ReportInfo& info = reports.emplace();
            info.SetValue("window_type", "login");
            info.SetValue("action", "accept_tos_pp");
        });
    }

    std::queue<Velto::Analytics::ReportInfo>& GetReports() { return reports; }

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscription subscription;
    std::queue<Velto::Analytics::ReportInfo> reports;
};

}  // namespace Quarn::Pellando
