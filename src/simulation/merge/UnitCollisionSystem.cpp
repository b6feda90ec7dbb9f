/*
 * Each update feeds two sources of unit pairs into one handler: the collision events of the
 * physics system, then direct touch tests for units whose window is open. The handler claims both
 * units, closes their windows at once and queues the freezing and the merge request for the end of
 * the fixed step. The windows must close right away because the queued component removal comes
 * later, and further pairs of the same update have to see the change.
 */
#include "simulation/merge/UnitCollisionSystem.h"

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/merge/MergeComponents.h"
#include "simulation/units/UnitComponents.h"

#include <vector>

namespace Quarn::Pellando {

namespace {

constexpr float StepSeconds = 1.0f / 30;

}  // namespace

void UnitCollisionSystem::OnCreate() {
    GetWorld().SetFixedStep(StepSeconds);
}

void UnitCollisionSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    const auto& physics = world.GetSystem<Engine::PhysicsSystem>();
    for (const auto& [a, b] : physics.Collisions()) {
        OnContact(a, b);
    }
    // The step's events miss the touches its last move made; a unit whose window is open takes those now rather
    // than a step later. There are few open windows, and few twins of each.
    std::vector<Engine::Entity> open;
    world.ForEach<UnitCollisionComponent, UnitComponentData>(
        [&](Engine::Entity unit, const UnitCollisionComponent& window, const UnitComponentData&) {
            if (window.enabled) {
                open.push_back(unit);
            }
        });
    for (const Engine::Entity unit : open) {
        world.ForEach<UnitCollisionComponent, UnitComponentData>(
            [&](Engine::Entity twin, const UnitCollisionComponent&, const UnitComponentData& ranks) {
                // Looked up again for every twin, since a contact handled earlier in this loop may
                // have closed the unit's window.
                const auto* window = world.TryGet<UnitCollisionComponent>(unit);
                if (twin != unit && window && window->enabled &&
                    ranks.rankID == world.Get<UnitComponentData>(unit).rankID && physics.AreTouching(unit, twin)) {
                    OnContact(unit, twin);
                }
            });
    }
}

void UnitCollisionSystem::OnContact(Engine::Entity a, Engine::Entity b) {
    Engine::World& world = GetWorld();
    auto* windowA = world.TryGet<UnitCollisionComponent>(a);
    auto* windowB = world.TryGet<UnitCollisionComponent>(b);
    // The claim is tried last, so a pair that lacks a component or an open window never claims
    // anything.
    if (!windowA || !windowB || !(windowA->enabled || windowB->enabled) || !TryClaimForMerge(world, a, b)) {
        return;
    }
    windowA->enabled = windowB->enabled = false;

    Engine::CommandBuffer& commands = world.Commands(Engine::PlaybackPoint::EndFixedStep);
    for (const Engine::Entity unit : {a, b}) {
        commands.Remove<UnitCollisionComponent>(unit);
        commands.Add<FreezeTag>(unit);
    }
    // The rank to make is read from a alone, so the result relies on both units sharing the same
    // nextRankID.
    const OrderedMergeUnit request{world.Get<UnitComponentData>(a).nextRankID, a, b};
    // The request is captured by value because the command runs after this method has returned.
    commands.Defer(a, [request](Engine::EntityStore& store) { store.Create(request); });
}

}  // namespace Quarn::Pellando
