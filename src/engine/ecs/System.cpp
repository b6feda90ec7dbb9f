/*
 * Decides at each update whether a system runs, and remembers in `running` whether it did last
 * time, so that OnStartRunning comes before the first OnUpdate after a gap.
 */
#include "engine/ecs/System.h"

#include "engine/ecs/World.h"

#include <algorithm>

namespace Engine {

void System::SetEnabled(bool value) {
    enabled = value;
    // Switching off and on again between two updates still counts as a gap, so OnStartRunning is
    // called once more.
    running = running && value;
}

EntityStore& System::Store() const {
    return *world;
}

void System::Update() {
    const auto matches = [this](const EntityFilter& query) { return world->Any(query); };
    if (!enabled || !(queries.empty() || std::ranges::any_of(queries, matches))) {
        running = false;
        return;
    }
    if (!std::exchange(running, true)) {
        OnStartRunning();
    }
    OnUpdate();
}

}  // namespace Engine
