/*
 * Lists the units of a scene as JSON for a reader outside the game, by projecting their drawn
 * positions through the camera and turning the result into the driver's top-left pixels.
 */
#include "tests/playtest/BoardState.h"

#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "simulation/SimulationView.h"
#include "simulation/units/UnitComponents.h"
#include "tests/playtest/Driver.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

/// Never the same for two units of a run, although entities reuse their indices.
std::uint64_t IdOf(Engine::Entity unit) {
    // Index 7 gives 7 in generation 1 and 20007 in generation 3. Ids stay distinct as long as
    // indices remain below this number.
    constexpr std::uint64_t MoreThanAnyIndex = 10'000;
    return (unit.generation - 1) * MoreThanAnyIndex + unit.index;
}

}  // namespace

Engine::Json DescribeUnits(Engine::Container& scope) {
    Engine::Json units = Engine::Json::array();
    const auto* camera = scope.TryResolve<Engine::Camera>();
    // A scene without a camera answers an empty array, not an error.
    if (!camera) {
        return units;
    }
    auto& world = scope.Resolve<Engine::World>();
    const auto& screen = scope.Resolve<Engine::Screen>();
    world.ForEach<UnitComponentData>(Engine::With<Engine::Pose>(), [&](Engine::Entity unit, const auto& ranks) {
        // Where the player sees it.
        const Engine::Vec3 position = DrawnBoardPose(world, unit).position;
        // The camera counts y from the bottom; flipped and rounded, the point can go straight back
        // into a press.
        const Engine::IVec2 point = glm::round(Driver::Flip(screen, camera->WorldToScreenPoint(position)));
        units.push_back({{"id", IdOf(unit)},
                         {"rank", ranks.rankID},
                         {"next", ranks.nextRankID},
                         {"x", point.x},
                         {"y", point.y},
                         {"dragged", world.Has<DraggableTag>(unit)}});
    });
    return units;
}

}  // namespace Quarn::Pellando
