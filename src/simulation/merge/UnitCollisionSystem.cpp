#include "simulation/merge/UnitCollisionSystem.h"

#include "engine/ecs/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/merge/MergeComponents.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

namespace {

constexpr float StepSeconds = 1.0f / 30;

}  // namespace

void UnitCollisionSystem::OnCreate() {
    GetWorld().SetFixedStep(StepSeconds);
}

void UnitCollisionSystem::OnUpdate() {
    for (const auto& [a, b] : GetWorld().GetSystem<Engine::PhysicsSystem>().Collisions()) {
        OnContact(a, b);
    }
}

void UnitCollisionSystem::OnContact(Engine::Entity a, Engine::Entity b) {
    Engine::World& world = GetWorld();
    auto* windowA = world.TryGet<UnitCollisionComponent>(a);
    auto* windowB = world.TryGet<UnitCollisionComponent>(b);
    if (!windowA || !windowB || !(windowA->enabled || windowB->enabled) || !TryClaimForMerge(world, a, b)) {
        return;
    }
    windowA->enabled = windowB->enabled = false;

    Engine::CommandBuffer& commands = world.Commands(Engine::PlaybackPoint::EndFixedStep);
    for (const Engine::Entity unit : {a, b}) {
        commands.Remove<UnitCollisionComponent>(unit);
        commands.Add<FreezeTag>(unit);
    }
    const OrderedMergeUnit request{world.Get<UnitComponentData>(a).nextRankID, a, b};
    commands.Defer(a, [request](Engine::EntityStore& store) { store.Create(request); });
}

}  // namespace Quarn::Pellando
