/*
 * Answers request components on units by creating effect entities that follow them. The base
 * OnUpdate hands the template's duration to ForEachFn, where each subclass defers the creation to
 * EndSimulation and removes the request so that it is served once. Hint effects are also recorded
 * on their unit, which lets HintVfxCleanupSystem find and destroy them once the hint is gone.
 */
#include "simulation/effects/VfxSystems.h"

#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "simulation/motion/MotionComponents.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::EntityStore;

void VfxPlaySystem::AddFollowComponent(EntityStore& store, Entity effect, Entity unit, float duration) {
    // Only the unit's position is copied, so its rotation and scale do not carry over to the
    // effect.
    store.Add(effect, Engine::Pose{store.Get<Engine::Pose>(unit).position});
    store.Add(effect, FollowComponent{unit, duration});
}

void VfxPlaySystem::OnUpdate() {
    ForEachFn(GetWorld().Commands(Engine::PlaybackPoint::EndSimulation), GetVfxObject().Duration());
}

void MergeVfxPlaySystem::ForEachFn(Engine::CommandBuffer& commands, float duration) {
    const VfxComponent effect{VfxType::Merge, vfxConfig->vfxMergeOffset};
    requests.ForEach([&](Entity unit) {
        // Captured by value, because the lambda runs at playback, when the locals of this update
        // no longer exist.
        commands.Defer(unit,
                       [=](EntityStore& store) { AddFollowComponent(store, store.Create(effect), unit, duration); });
        commands.Remove<MergeVfxPlayComponent>(unit);
    });
}

void HintVfxPlaySystem::ForEachFn(Engine::CommandBuffer& commands, float duration) {
    requests.ForEach([&](Entity unit) {
        commands.Defer(unit, [=](EntityStore& store) {
            const Entity effect =
                store.Create(VfxComponent{VfxType::Hint}, HintVfxTag{}, LifeDependentOnEntityComponent{unit});
            AddFollowComponent(store, effect, unit, duration);
            // This link is what the cleanup query matches on, and it can be set only here, once
            // the effect entity exists.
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
