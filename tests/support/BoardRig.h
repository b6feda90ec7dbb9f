#pragma once

#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "tests/support/TestEngine.h"

namespace Engine {
class PhysicsTrace;
}

namespace Testing {

/// The real board with its configs, toys and camera, but without the game around it.
class BoardRig {
public:
    struct Setup {
        std::uint64_t seed = 1;
        Engine::IVec2 screenSize{540, 960};
        bool developerKeys = false;
        std::string scene = "Board";
        Engine::PhysicsTrace* physicsTrace = nullptr;  // hears every call on Bullet, from the first
    };

    static constexpr const char* FourUnits = "Data/Tutorial/TutorialLevel";  // ranks 3 and 4 make 2, which makes 1
    static constexpr const char* SixtyFourUnits = "Data/Levels/level_59";

    BoardRig() : BoardRig(Setup{}) {}
    explicit BoardRig(const Setup& setup);

    void Step(int frames = 1);
    void Wait(double seconds);
    void LoadScene(const std::string& name);

    /// Only makes the templates.
    void LoadLevel(const std::string& path);
    /// Spawns the level's units as the game does.
    void StartLevel(const std::string& path);
    /// Puts one unit of the loaded level upright just above the floor.
    Engine::Entity Place(int rankID, float x, float z);
    /// False when the board still moves after that long.
    bool Settle(double seconds = 12);

    std::vector<Engine::Entity> Units();
    std::vector<int> Ranks();  // sorted
    Engine::Vec3& PositionOf(Engine::Entity unit) { return world.Get<Engine::Pose>(unit).position; }
    Engine::Vec2 ScreenPointOf(Engine::Vec3 position);
    void Grab(Engine::Entity unit);

    /// Changes with every bit of every unit's pose.
    std::uint64_t Hash();

    Engine::Scenes& Scenes() { return runtime.Services().Resolve<Engine::Scenes>(); }
    Engine::Container& Scope() { return Scenes().Active().Scope(); }
    Engine::SignalBus& Signals() { return Scope().Resolve<Engine::SignalBus>(); }

    /// A list that grows by every such signal from now on.
    template <class Signal>
    const std::vector<Signal>& Record() {
        const auto heard = std::make_shared<std::vector<Signal>>();
        recordings += Signals().Subscribe<Signal>([heard](const Signal& signal) { heard->push_back(signal); });
        return *heard;
    }

    TemporaryFolder folder;
    Engine::Log::Recorder log;
    Engine::Runtime runtime;
    Engine::World& world;
    Engine::Input& input;

private:
    Engine::Subscriptions recordings;
};

}  // namespace Testing
