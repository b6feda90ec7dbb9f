/*
 * Keeps one event per phase, found by the phase's number, and runs its steps in the order of
 * subscribing, each through `CallLogged`.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Log.h"

namespace Engine {

Subscription FrameLoop::On(Phase phase, std::function<void()> step) {
    return phases[static_cast<std::size_t>(phase)].Subscribe(std::move(step));
}

void FrameLoop::Run(Phase phase) {
    phases[static_cast<std::size_t>(phase)].ForEachListener([](const auto& step) { CallLogged(step); });
}

}  // namespace Engine
