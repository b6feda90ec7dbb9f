#include "simulation/effects/VfxSystems.h"

#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "simulation/motion/MotionComponents.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::EntityStore;

namespace {

Entity Attach(EntityStore& store, VfxComponent effect, Entity unit, float duration) {
    return store.Create(effect, Engine::Pose{store.Get<Engine::Pose>(unit).position}, FollowComponent{unit, duration});
}

}  // namespace

void VfxPlaySystem::OnUpdate() {
    ForEachFn(GetWorld().Commands(Engine::PlaybackPoint::EndSimulation), GetVfxObject().Duration());
}

void MergeVfxPlaySystem::ForEachFn(Engine::CommandBuffer& commands, float duration) {
    const VfxComponent effect{VfxType::Merge, vfxConfig->vfxMergeOffset};
    requests.ForEach([&](Entity unit) {
        commands.Defer(unit, [=](EntityStore& store) { Attach(store, effect, unit, duration); });
        commands.Remove<MergeVfxPlayComponent>(unit);
    });
}

void HintVfxPlaySystem::ForEachFn(Engine::CommandBuffer& commands, float duration) {
    requests.ForEach([&](Entity unit) {
        commands.Defer(unit, [=](EntityStore& store) {
            const Entity effect = Attach(store, {VfxType::Hint}, unit, duration);
            store.Add<HintVfxTag>(effect);
            store.Add(effect, LifeDependentOnEntityComponent{unit});
            store.Add(unit, HintVfxPlayingComponent{effect});
        });
        commands.Remove<HintVfxPlayComponent>(unit);
    });
}

void HintVfxCleanupSystem::OnUpdate() {
    Engine::CommandBuffer& commands = GetWorld().Commands(Engine::PlaybackPoint::EndSimulation);
    unhinted.ForEach([&](Entity unit, const HintVfxPlayingComponent& playing) {
        commands.Destroy(playing.vfxEntity);
        commands.Remove<HintVfxPlayingComponent>(unit);
    });
}

}  // namespace Quarn::Pellando
