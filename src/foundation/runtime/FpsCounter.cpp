/*
 * Adds up unscaled frame times and reports the average rate once every `Samples` updates.
 */
#include "foundation/runtime/FpsCounter.h"

#include "engine/core/Clock.h"
#include "foundation/signals/ApplicationSignals.h"

#include <cmath>

namespace Quarn::Pellando {

void FpsCounter::UpdateManually(float) {
    totalTime += Engine::UnscaledDeltaTime();
    if (--count > 0) {
        return;
    }
    count = Samples;
    // The sum is cleared even if nothing is fired. The check avoids dividing by zero, and 60
    // frames in 1.01 s report 60.
    if (const double seconds = std::exchange(totalTime, 0); seconds > 0) {
        signalBus->Fire(FpsSignal{static_cast<int>(std::ceil(Samples / seconds))});
    }
}

}  // namespace Quarn::Pellando
