/*
 * Rewrites the remaining time once a frame until the end time passes.
 */
#include "meta/offers/OfferTimer.h"

#include <fmt/format.h>

namespace Quarn::Pellando {

ENGINE_COMPONENT(OfferTimer);

bool OfferTimer::TryStopTimer() {
    return std::exchange(countdown, {}).IsRunning();
}

Engine::Routine OfferTimer::CountDownTo(Engine::UtcTime endTime) {
    while (Engine::UtcNow() < endTime) {
        // The remainder drops whole days: 1 day, 2 hours, 3 minutes and 4 seconds shows as
        // 2:03:04.
        const std::chrono::hh_mm_ss left((endTime - Engine::UtcNow()) % std::chrono::days(1));
        text->SetText(
            fmt::format("{}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count()));
        co_await Engine::NextFrame();
    }
    text->SetText("");
}

}  // namespace Quarn::Pellando
