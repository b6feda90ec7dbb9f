/*
 * Carries a merge from request to announcement. OrderedMergeUnitSystem swaps OrderedMergeUnit for
 * MergedUnitComponent on the request entity and sends both units to their midpoint.
 * MergedUnitCreateSystem counts inTime down, then creates the next unit and a MergeEventComponent,
 * which MergeEventSystem turns into UnitsMergeSignal. The request keeps its other tags through the
 * swap, and CreateUnit reads from them how the merge came about.
 */
#include "simulation/merge/MergeSystems.h"

#include "engine/core/Log.h"
#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "engine/host/Input.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/automerge/AutoMergeComponents.h"
#include "simulation/effects/VfxComponents.h"
#include "simulation/finalunit/FinalUnitComponents.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "simulation/merge/UnitsMergeConfig.h"
#include "simulation/motion/MotionComponents.h"
#include "simulation/units/IUnitEntityPrefabProvider.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::PlaybackPoint;
using Engine::Pose;

void OrderedMergeUnitSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    requests.ForEach([&](Entity request, const OrderedMergeUnit& order) {
        if (!world.Exists(order.entityA) || !world.Exists(order.entityB)) {
            world.Destroy(request);  // the board was cleared meanwhile
        } else if (world.ElapsedTime() >= nextMergeTime) {
            StartMerge(request, order);
            // Later requests in the same pass now fail the time test, so they wait their turn.
            // With a delay of 0.2, a merge started at 5.0 holds the next one back until 5.2.
            nextMergeTime = world.ElapsedTime() + unitsMergeConfig->delayBetweenMerges;
        }
    });
}

// Both units must exist, which OnUpdate has checked, because their poses are read without a
// further test.
void OrderedMergeUnitSystem::StartMerge(Entity request, const OrderedMergeUnit& order) {
    Engine::World& world = GetWorld();
    const Pose& poseA = world.Get<Pose>(order.entityA);
    const Pose& poseB = world.Get<Pose>(order.entityB);
    const MergedUnitComponent merged{
        .inTime = unitsMergeConfig->mergeDuration,
        .nextRankID = order.nextRankID,
        .position = (poseA.position + poseB.position) / 2.0f,
        .rotation = glm::normalize(glm::slerp(poseA.rotation, poseB.rotation, 0.5f)),
        .dragSource = world.Has<DraggableTag>(order.entityA) || world.Has<DraggableTag>(order.entityB),
    };

    // Removal and addition share one buffer, so the request leaves the `requests` query and enters
    // `pending` in the same playback.
    Engine::CommandBuffer& commands = world.Commands(PlaybackPoint::EndSimulation);
    commands.Remove<OrderedMergeUnit>(request);
    commands.Add(request, merged);
    for (const Entity unit : {order.entityA, order.entityB}) {
        // The glide, the units' lifetime and the request's countdown all use inTime. Changing one
        // alone would leave a gap or an overlap between the old pair and the new unit.
        commands.Add(unit, MoveToDurationComponent{world.Get<Pose>(unit).position, merged.position, merged.inTime});
        commands.Add(unit, LifeTimeComponent{merged.inTime});
        commands.Remove<FreezeTag>(unit);
    }
}

void MergedUnitCreateSystem::OnUpdate() {
    Engine::CommandBuffer& commands = GetWorld().Commands(PlaybackPoint::BeginSimulation);
    pending.ForEach([&](Entity request, MergedUnitComponent& merged) {
        // An update that starts above 0 only subtracts. With 0.01 s left and a step of 0.016 s,
        // inTime becomes -0.006 and the unit is created on the next update.
        if (merged.inTime > 0) {
            merged.inTime -= GetWorld().DeltaTime();
            return;
        }
        if (const auto prefab = prefabProvider->TryGetEntityPrefab(merged.nextRankID)) {
            // On behalf of the request, so that a level cleared in between gets no stray unit.
            commands.Defer(request, [this, request, prefab](Engine::EntityStore&) { CreateUnit(request, *prefab); });
        } else {
            Engine::Log::Warning("Couldn't find {0}!", merged.nextRankID);
        }
        // Queued behind the deferred creation, which still reads MergedUnitComponent from the
        // request. A rank without a prefab ends here too, so its warning is not repeated on every
        // update.
        commands.Destroy(request);
    });
}

void MergedUnitCreateSystem::CreateUnit(Entity request, Entity prefab) {
    Engine::World& world = GetWorld();
    const UnitsMergeConfig& config = *unitsMergeConfig;
    const MergedUnitComponent& merged = world.Get<MergedUnitComponent>(request);

    const bool isFinal = merged.nextRankID == levelSettingsConfig->finalUnitId;
    const Entity unit = world.Instantiate(prefab);
    Pose& pose = world.Get<Pose>(unit);
    pose.position = merged.position;
    // The showpiece stands on its base and faces the camera, as it is built: halfway between two tumbled toys, it
    // would lie on its side or its back for the whole win, and still be tilted when it bursts halfway to its pose.
    pose.rotation = isFinal ? Engine::NoRotation : merged.rotation;
    if (const auto* resting = world.TryGet<InitialScaleComponent>(unit)) {
        // The rate is distance over duration, so scaleDuration must not be 0. With startScale 0.5,
        // a resting scale of 2 and a duration of 0.25, the unit starts at 1 and grows by 1 / 0.25
        // = 4 per second.
        const float start = config.startScale * resting->value;
        world.Add(unit,
                  ScaleToComponent{start, resting->value, std::abs(start - resting->value) / config.scaleDuration});
    }

    if (isFinal) {
        world.Add<FinalUnitTag>(unit);
    }
    // The pointer is checked now, not when the merge began, since the finger may have lifted
    // during the glide. The final unit is not handed to the finger even if it is still down.
    if (merged.dragSource && !isFinal && input->IsPointerHeld()) {
        world.Add<SelectUnitTag>(unit);
    } else {
        world.Add(unit, LinearFatigueComponent{config.fatigueDuration, config.fatigueMaxVelocity});
    }
    // Has to be copied over here, because the request is destroyed right after this.
    if (world.Has<ShakerFinishTag>(request)) {
        world.Add<ShakerFinishTag>(unit);
    }
    // EnableMergeEffectSystem turns this into an open merge window, so the new unit can go
    // straight on to its next merge.
    world.Add(unit, EnableMergeEffectComponent{config.activeDurationAfterMerge});
    world.Add<MergeVfxPlayComponent>(unit);
    world.Create(MergeEventComponent{merged.nextRankID, merged.position, world.Has<AutoMergeTag>(request)});
}

void MergeEventSystem::OnUpdate() {
    // Taken by value, so a signal handler that changes the world cannot invalidate the event while
    // it is being fired.
    events.ForEach([this](Entity entity, MergeEventComponent event) {
        // The entity lives until the buffer is played back; a second update before that would
        // announce the merge again.
        GetWorld().Commands(PlaybackPoint::BeginSimulation).Destroy(entity);
        signalBus->Fire(UnitsMergeSignal{event.rankID, event.position, event.fromAutoMerge});
    });
}

}  // namespace Quarn::Pellando
