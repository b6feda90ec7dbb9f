/*
 * Drives a frame: deferred changes first, then as many fixed steps as the gathered time holds,
 * then the groups that run once a frame. DeltaTime changes its meaning on the way, from the step's
 * length to the frame's.
 */
#include "engine/ecs/World.h"

#include "engine/core/Log.h"

namespace Engine {

System& World::Adopt(std::unique_ptr<System> system, Dependencies dependencies, UpdateGroup group) {
    System& added = *groups[static_cast<std::size_t>(group)].emplace_back(std::move(system));
    added.world = this;
    added.dependencies = std::move(dependencies);
    // Comes last, since OnCreate may use the world and the dependencies, and can already find its
    // own system in the group.
    added.OnCreate();
    return added;
}

void World::Update(float frameSeconds) {
    elapsedTime += frameSeconds;
    Playback(PlaybackPoint::BeginInitialization);
    Playback(PlaybackPoint::BeginSimulation);

    deltaTime = fixedStep;
    // The rest carries over: with a step of 0.25, a frame of 0.6 runs two steps and leaves 0.1 for
    // the next frame.
    for (unsteppedTime += frameSeconds; unsteppedTime >= fixedStep; unsteppedTime -= fixedStep) {
        Run(UpdateGroup::BeforePhysics);
        Run(UpdateGroup::Physics);
        Run(UpdateGroup::AfterPhysics);
        Playback(PlaybackPoint::EndFixedStep);
    }

    deltaTime = frameSeconds;
    Run(UpdateGroup::Simulation);
    Run(UpdateGroup::LateSimulation);
    Playback(PlaybackPoint::EndSimulation);
}

void World::Run(UpdateGroup group) {
    const auto& systems = groups[static_cast<std::size_t>(group)];
    // By index: whoever hears from a system may add another.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // A system added meanwhile may move the pointers in the vector, but not the systems they
        // own.
        CallLogged([&] { systems[i]->Update(); });
    }
}

}  // namespace Engine
