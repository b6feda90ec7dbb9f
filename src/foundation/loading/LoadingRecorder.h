#pragma once

#include "engine/core/Clock.h"

namespace Quarn::Pellando {

/// Measures how long the boot takes, in seconds of game time.
class LoadingRecorder {
public:
    void Start() { startTime = Engine::Clock::Current().Time(); }
    void End() { endTime = Engine::Clock::Current().Time(); }
    float GetTime() const { return static_cast<float>(endTime - startTime); }

private:
    double startTime = 0;
    double endTime = 0;
};

}  // namespace Quarn::Pellando
