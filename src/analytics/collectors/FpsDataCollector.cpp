/*
 * Gathers the frame rates fired on the signal bus between a start and a stop, and reduces them to
 * a rounded mean and a minimum. The subscription doubles as the flag for a sample in progress, so
 * a second start is refused and the running sample goes on.
 */
#include "analytics/collectors/FpsDataCollector.h"

#include "engine/core/Log.h"
#include "foundation/signals/ApplicationSignals.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Quarn::Pellando {

void FpsDataCollector::StartCollect() {
    if (collecting) {
        Engine::Log::Warning("Tried to start collect fps when already collecting for other process, current "
                             "implementation dont support it (mb change it, or try use factory for collector class)");
        return;
    }
    fpsList.clear();
    collecting = signalBus->Subscribe<FpsSignal>([this](const FpsSignal& signal) { fpsList.push_back(signal.fps); });
}

FpsData FpsDataCollector::StopAndGetCollectedData() {
    collecting.Reset();
    if (fpsList.empty()) {
        return {};
    }
    const double mean = std::accumulate(fpsList.begin(), fpsList.end(), 0.0) / static_cast<double>(fpsList.size());
    // 57 and 58 average 57.5 and give 58; 58 and 59 average 58.5 and give 58 too.
    return {static_cast<int>(std::lrint(mean)), std::ranges::min(fpsList)};  // halves go to the even number
}

}  // namespace Quarn::Pellando
