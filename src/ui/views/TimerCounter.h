#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Quarn::Pellando {

/// A label that counts seconds of real time down.
class TimerCounter : public Engine::Component {
public:
    /// Replaces a count that is running, without ending it. The object must be active once `OnStartCount` is through.
    void StartCount(float seconds);
    void StopCount();

    Engine::Event<> OnStartCount;
    Engine::Event<> OnTick;  // the first comes at once; a listener may stop the count
    Engine::Event<> OnTimerExpired;
    Engine::Event<> OnEndCount;  // after an expiry or a stop

private:
    Engine::Routine Count();

    float updateRate = 0.5f;  // seconds between two ticks
    Engine::Handle<Engine::Text> timeText;
    float durationSeconds = 0;  // what is left

    ENGINE_FIELDS(TimerCounter, (Engine::Component), updateRate, timeText);
};

}  // namespace Quarn::Pellando
