#pragma once

#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/EntityStore.h"
#include "engine/ecs/System.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Where in the frame a system runs, in running order. The first three make up one fixed step, of which a frame has
/// zero or more. Inside a group, systems run in the order they were added.
enum class UpdateGroup { BeforePhysics, Physics, AfterPhysics, Simulation, LateSimulation };

/// The moments of a frame at which deferred changes take effect, in order.
enum class PlaybackPoint { BeginInitialization, BeginSimulation, EndFixedStep, EndSimulation };

/// Entities together with the systems that run on them.
class World : public EntityStore {
public:
    explicit World(std::string name) : name(std::move(name)) {}
    virtual ~World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const std::string& Name() const { return name; }

    template <class T>
    T& AddSystem(UpdateGroup group = UpdateGroup::Simulation) {
        Dependencies dependencies;
        auto system = dependencies.CollectFrom([] { return std::make_unique<T>(); });
        return static_cast<T&>(Adopt(std::move(system), std::move(dependencies), group));
    }

    template <class T>
    T* TryGetSystem() const {
        for (const auto& group : groups) {
            for (const auto& system : group) {
                if (auto* found = dynamic_cast<T*>(system.get())) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    /// Throws when the world has no such system.
    template <class T>
    T& GetSystem() const {
        T* system = TryGetSystem<T>();
        if (!system) {
            throw std::out_of_range(name + " lacks a system that is asked for");
        }
        return *system;
    }

    CommandBuffer& Commands(PlaybackPoint point) { return buffers[static_cast<std::size_t>(point)]; }

    /// Runs one frame that lasts this many seconds of game time.
    void Update(float frameSeconds);

    /// The length of the frame, or of the step while one runs.
    float DeltaTime() const { return deltaTime; }
    double ElapsedTime() const { return elapsedTime; }

    float FixedStep() const { return fixedStep; }
    void SetFixedStep(float seconds) { fixedStep = seconds; }

    /// How far game time has moved past the last fixed step, from 0 to 1 steps.
    float StepFraction() const { return unsteppedTime / fixedStep; }

private:
    System& Adopt(std::unique_ptr<System> system, Dependencies dependencies, UpdateGroup group);
    void Run(UpdateGroup group);
    void Playback(PlaybackPoint point) { Commands(point).Playback(*this); }

    std::string name;
    std::array<std::vector<std::unique_ptr<System>>, static_cast<std::size_t>(UpdateGroup::LateSimulation) + 1> groups;
    std::array<CommandBuffer, static_cast<std::size_t>(PlaybackPoint::EndSimulation) + 1> buffers;
    float deltaTime = 0;
    double elapsedTime = 0;
    float fixedStep = 1.0f / 60;
    float unsteppedTime = 0;
};

}  // namespace Engine
