/*
 * Gives the three forms of auto-merge their timing and meeting points, and runs the steps that
 * follow the marking. A marked unit first finishes any motion added during its preparation, then
 * AutoMergeMoveSystem starts its flight to the merge point. The spawn and destroy times are fixed
 * when the pair is marked, so they have to add up the same waits and flights that the units go
 * through.
 */
#include "simulation/automerge/AutoMergeSystems.h"

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/automerge/BoostersConfig.h"
#include "simulation/automerge/PreboostersConfig.h"
#include "simulation/automerge/StreakVictoryConfig.h"
#include "simulation/hints/HintSystems.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::PlaybackPoint;
using Engine::Vec3;

namespace {

constexpr Vec3 ShakerInside{0, 0, -1};  // from the shaker's gathering point
constexpr Vec3 ShakerThrowVelocity{0, 20, 40};

}  // namespace

const AutoMergeConfig& AutoMergeBoosterMarkSystem::GetAutoMergeConfig() const {
    return boostersConfig->autoMergeConfig;
}

void AutoMergeBoosterMarkSystem::StartAutoMerge(Entity first, Entity second) {
    AutoMergeMarkSystem::StartAutoMerge(first, second);
    // Fired once for each pair, after both of its units have been marked.
    signalBus->Fire(AutoMergeBoosterSignal{});
}

Vec3 AutoMergeBoosterMarkSystem::GetTargetPos(Entity first, Entity second) const {
    return (PositionOf(first) + PositionOf(second)) / 2.0f;
}

float AutoMergeBoosterMarkSystem::GetSpawnInTime() const {
    // The rise and the flight follow one another: 0.5 seconds up and 0.3 across make the merged
    // unit appear after 0.8.
    return GetAutoMergeConfig().moveToMergePositionDuration + boostersConfig->goingUpDuration;
}

void AutoMergeBoosterMarkSystem::AdditionalPreparation(Entity unit) {
    const Vec3 from = PositionOf(unit);
    // The merge point is raised by the same height, so two units that start level fly towards each
    // other horizontally.
    GetWorld().Add(unit,
                   MoveToDurationComponent{from, from + Vec3(0, GoingUpHeight(), 0), boostersConfig->goingUpDuration});
    GetWorld().Remove<HintComponent>(unit);
}

const AutoMergeConfig& AutoMergePreboosterMarkSystem::GetAutoMergeConfig() const {
    return preboostersConfig->autoMergeConfig;
}

void AutoMergePreboosterMarkSystem::StartAutoMerge(Entity first, Entity second) {
    AutoMergeMarkSystem::StartAutoMerge(first, second);
    signalBus->Fire(AutoMergePreboosterSignal{});
}

float AutoMergePreboosterMarkSystem::GetDelayBeforeMoving() const {
    // The count falls as pairs are started, so the pair found first waits longest: with 0.5
    // seconds between pairs and three requests, the waits are 1.5, 1 and 0.5.
    return preboostersConfig->delayBeforeMerging * static_cast<float>(AutoMergePairs());
}

float AutoMergePreboosterMarkSystem::GetSpawnInTime() const {
    return GetAutoMergeConfig().moveToMergePositionDuration + GetDelayBeforeMoving();
}

const AutoMergeConfig& AutoMergeShakerSystem::GetAutoMergeConfig() const {
    return streakVictoryConfig->autoMergeConfig;
}

void AutoMergeShakerSystem::StartAutoMerge(Entity first, Entity second) {
    AutoMergeMarkSystem::StartAutoMerge(first, second);
    signalBus->Fire(AutoMergeShakerSignal{});
}

Vec3 AutoMergeShakerSystem::GetTargetPos(Entity, Entity) const {
    return streakVictoryConfig->mergeObjectFirstPosition + ShakerInside;
}

float AutoMergeShakerSystem::GetSpawnInTime() const {
    // With three pairs left, the default times and a last flight of 0.2 seconds, the units vanish
    // after 1.5 + 0.8 + 0.2 = 2.5 seconds and the merged unit appears after 7.
    return GetDestroyTime() + streakVictoryConfig->shakerDelay;
}

void AutoMergeShakerSystem::AdditionalPlan(Entity pendingUnit) {
    GetWorld().Add<ShakerFinishTag>(pendingUnit);
}

float AutoMergeShakerSystem::GetDestroyTime() const {
    return WaitForTurn() + streakVictoryConfig->firstMoveDuration + GetAutoMergeConfig().moveToMergePositionDuration;
}

void AutoMergeShakerSystem::AdditionalPreparation(Entity unit) {
    // GetDestroyTime counts this same wait, so the two must change together.
    GetWorld().Add(unit, DelayComponent{WaitForTurn()});
    GetWorld().Add(unit, MoveToDurationComponent{PositionOf(unit), streakVictoryConfig->mergeObjectFirstPosition,
                                                 streakVictoryConfig->firstMoveDuration});
}

float AutoMergeShakerSystem::WaitForTurn() const {
    return streakVictoryConfig->delayBeforeMerging * static_cast<float>(AutoMergePairs());
}

void AutoMergeMoveSystem::OnUpdate() {
    Engine::CommandBuffer& commands = GetWorld().Commands(PlaybackPoint::EndSimulation);
    ready.ForEach([&](Entity unit, const AutoMergeComponentData& merge, const Engine::Pose& pose) {
        // Once the flight's MoveToDurationComponent is gone, only this tag keeps the unit out of
        // the query; without it the flight would start again.
        commands.Add<AutoMergeStartMovingTag>(unit);
        commands.Add(unit, DelayComponent{merge.delayBeforeMoving});
        commands.Add(unit, MoveToDurationComponent{pose.position, merge.mergePoint,
                                                   autoMergeConfig->moveToMergePositionDuration});
    });
}

void AutoMergeShakerFinishSystem::OnUpdate() {
    // A pending merged unit is created without a RigidBody, so its tag has no effect here until
    // there is a body to throw.
    shaken.ForEach([this](Entity unit, Engine::RigidBody& body) {
        body.linearVelocity = ShakerThrowVelocity;
        // Removing the tag limits the throw to the start; otherwise the velocity would be set
        // again on later updates.
        GetWorld().Commands(PlaybackPoint::EndSimulation).Remove<ShakerFinishTag>(unit);
    });
}

}  // namespace Quarn::Pellando
