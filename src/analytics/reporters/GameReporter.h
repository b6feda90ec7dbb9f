#pragma once

#include "engine/inject/SignalBus.h"
#include "velto/analytics/StatEventReporter.h"

namespace Quarn::Pellando {

/// A reporter that follows the game's signals.
class GameReporter : public Velto::Analytics::StatEventReporter {
protected:
    using ReportInfo = Velto::Analytics::ReportInfo;

    /// Subscribes for as long as the reporter lives.
    template <class Signal, class Handler>
    void On(Handler handler) {
        Keep(signalBus->Subscribe<Signal>(std::move(handler)));
    }

private:
    Engine::Injected<Engine::SignalBus> signalBus;

    ENGINE_FIELDS(GameReporter, (Velto::Analytics::StatEventReporter));
};

}  // namespace Quarn::Pellando
