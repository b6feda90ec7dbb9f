#pragma once

#include "engine/core/Event.h"

#include <array>

namespace Engine {

/// The steps of a frame, in order.
enum class Phase {
    Arrivals,     // scenes that were asked for, web answers, finished pool work
    Input,        // the pointer meets the canvas
    FixedUpdate,  // once for every fixed step that is due
    Update,
    Routines,    // tweens too
    Simulation,  // the entity world
    LateUpdate,
    Cleanup,  // destroyed objects go
    Present,  // layout and sound catch up with the frame
    Draw,     // the only phase with a GL context; a headless run asks for it only for a screenshot
    Settle,   // headless runs only: blocks until the requests and pool work in flight have ended
};

/// Lets the engine's modules hook into the frame.
class FrameLoop {
public:
    Subscription On(Phase phase, std::function<void()> step);
    void Run(Phase phase);

private:
    std::array<Event<>, static_cast<std::size_t>(Phase::Settle) + 1> phases;
};

}  // namespace Engine
