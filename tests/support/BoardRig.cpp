/*
 * Runs the board without the rest of the app, at a fixed frame time, and gives tests short ways to
 * load levels, place units and use the pointer. The constructor starts the project, then loads the
 * scene; after that, time moves only when a method here runs frames. Templates come from
 * LoadLevel, so a level has to be loaded before units are placed by rank. Level and unit helpers
 * go through the same container and world that the simulation uses.
 */
#include "tests/support/BoardRig.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Resources.h"
#include "foundation/signals/LevelSignals.h"
#include "level/input/PlayAreaSetter.h"
#include "simulation/DefaultWorld.h"
#include "simulation/SimulationSystems.h"
#include "simulation/board/BoardMover.h"
#include "simulation/levels/LevelConfig.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "simulation/units/UnitsEntitiesCustomPrefabProvider.h"

#include <bit>

namespace Testing {

using namespace Quarn::Pellando;
using Engine::Entity;

namespace {

constexpr int FramesPerSecond = 60;

/// The board's share of what the app and the core-game scene bind.
class BoardRigInstaller : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override {
        container.Bind<PlayAreaSetter>();
        container.Bind<BoardMover>();
        BindSimulationSystems(container);
    }

    ENGINE_FIELDS(BoardRigInstaller, (Engine::Installer));
};

ENGINE_COMPONENT(BoardRigInstaller);

Engine::RuntimeSettings SettingsFor(const BoardRig::Setup& setup, const TemporaryFolder& folder) {
    // Starts from the common test settings and replaces only what a test may choose.
    Engine::RuntimeSettings settings = TestSettings(folder.Path());
    settings.seed = setup.seed;
    settings.screenSize = setup.screenSize;
    settings.developerKeys = setup.developerKeys;
    return settings;
}

// Both bindings are made before the project scene is loaded, so that its contents can already
// resolve them.
Engine::World& StartProject(Engine::Scenes& scenes) {
    Engine::Container& project = scenes.Project().Scope();
    project.Bind<DefaultWorld>().As<Engine::World>();
    project.Bind<UnitsEntitiesCustomPrefabProvider>().As<IUnitEntityPrefabProvider>();
    scenes.LoadProject("Scenes/BoardProject");
    return project.Resolve<Engine::World>();
}

}  // namespace

BoardRig::BoardRig(const Setup& setup)
    : runtime(SettingsFor(setup, folder)), world(StartProject(Scenes())), input(Scope().Resolve<Engine::Input>()) {
    // Set before the scene is loaded, so the trace also gets the bodies that the scene brings; a
    // replay needs every call from the start.
    world.GetSystem<Engine::PhysicsSystem>().SetTrace(setup.physicsTrace);
    LoadScene(setup.scene);
}

void BoardRig::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The same time for each frame, however long it really takes, keeps runs repeatable.
        runtime.RunFrame(1.0 / FramesPerSecond);
    }
}

void BoardRig::Wait(double seconds) {
    // Rounded to whole frames: 0.2 seconds are 12 frames, and 0.008 seconds, 0.48 of a frame, are
    // none.
    Step(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

void BoardRig::LoadScene(const std::string& name) {
    Scenes().Load(name);
    Step(2);
}

void BoardRig::LoadLevel(const std::string& path) {
    auto& provider = Scope().Resolve<IUnitEntityPrefabProvider>();
    const auto loading = Scope().Resolve<Engine::RoutineScheduler>().Run(
        provider.WaitForLoadComplete(Scope().Resolve<Engine::Resources>().Load<LevelConfig>(path)));
    // Runs no frame at all if the wait ends at once, as it does for a level already loaded or a
    // fixed plan.
    while (loading.IsRunning()) {
        Step();
    }
}

// The templates have to be there before the signal, because the spawn it starts makes its units
// from them.
void BoardRig::StartLevel(const std::string& path) {
    LoadLevel(path);
    Signals().Fire(LevelLoadSignal{Scope().Resolve<Engine::Resources>().Load<LevelConfig>(path)});
}

// The rank needs a template in the loaded level; without one, value() throws.
Entity BoardRig::Place(int rankID, float x, float z) {
    const Entity unit =
        world.Instantiate(Scope().Resolve<IUnitEntityPrefabProvider>().TryGetEntityPrefab(rankID).value());
    PositionOf(unit) = {x, 1, z};
    return unit;
}

// Runs at least two frames before it looks, so a unit placed just now has been through physics
// before rest is judged. The limit is in world time, and the result tells whether rest was
// reached, even when time ran out.
bool BoardRig::Settle(double seconds) {
    const auto& physics = world.GetSystem<Engine::PhysicsSystem>();
    const double end = world.ElapsedTime() + seconds;
    do {
        Step(2);
    } while (!physics.IsAtRest() && world.ElapsedTime() < end);
    return physics.IsAtRest();
}

std::vector<Entity> BoardRig::Units() {
    return world.Find(Engine::With<UnitComponentData>());
}

std::vector<int> BoardRig::Ranks() {
    std::vector<int> ranks;
    world.ForEach<UnitComponentData>([&](Entity, const UnitComponentData& unit) { ranks.push_back(unit.rankID); });
    // Sorted, so a test can compare ranks without knowing the order of storage; equal ranks all
    // stay in the list.
    std::ranges::sort(ranks);
    return ranks;
}

Engine::Vec2 BoardRig::ScreenPointOf(Engine::Vec3 position) {
    return Scope().Resolve<Engine::Camera>().WorldToScreenPoint(position);
}

// The pointer is still pressed on return, and the two frames let the press take effect.
void BoardRig::Grab(Entity unit) {
    input.MovePointer(ScreenPointOf(PositionOf(unit)));
    input.PressPointer();
    Step(2);
}

// Covers the units' whole poses byte by byte, in the order in which Find returns them. Two runs
// match only if their units come in the same order with identical bits; with no units the result
// is the starting value.
std::uint64_t BoardRig::Hash() {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const Entity unit : Units()) {
        for (const auto byte :
             std::bit_cast<std::array<std::uint8_t, sizeof(Engine::Pose)>>(world.Get<Engine::Pose>(unit))) {
            hash = (hash ^ byte) * 0x100000001b3;
        }
    }
    return hash;
}

}  // namespace Testing
