#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Clock.h"

namespace Quarn::Pellando {

/// Shows the time left on an offer, without whole days, and clears itself when the offer ends.
class OfferTimer : public Engine::Component {
public:
    void StartTimer(Engine::UtcTime endTime) { countdown = Run(CountDownTo(endTime)); }
    /// False if it was not running.
    bool TryStopTimer();

private:
    void OnDisable() override { TryStopTimer(); }
    Engine::Routine CountDownTo(Engine::UtcTime endTime);

    Engine::Handle<Engine::Text> text;
    Engine::RunningRoutine countdown;

    ENGINE_FIELDS(OfferTimer, (Engine::Component), text);
};

}  // namespace Quarn::Pellando
