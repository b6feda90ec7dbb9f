#pragma once

#include "engine/inject/Injected.h"
#include "engine/inject/SignalBus.h"
#include "level/tutorial/gameplay/IFpsCollection.h"

namespace Quarn::Pellando {

/// Both are -1 for a sample that was too short to hold a measurement.
struct FpsData {
    int avgFps = -1;
    int minFps = -1;

    friend bool operator==(FpsData, FpsData) = default;
};

/// Samples the frame rate between a start and a stop. All its users share the one sample.
class FpsDataCollector final : public IFpsCollection {
public:
    void StartCollect() override;

    /// Without a new start in between, a second stop answers the same.
    FpsData StopAndGetCollectedData();

private:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Subscription collecting;
    std::vector<int> fpsList;
};

}  // namespace Quarn::Pellando
