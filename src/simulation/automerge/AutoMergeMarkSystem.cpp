/*
 * Turns a requested number of pairs into units that merge by themselves. Each update finds and
 * claims free pairs, creates a pending merged unit for each, and strips and marks the two
 * originals for AutoMergeMoveSystem. Derived systems supply the timing and the meeting point
 * through the virtual hooks.
 */
#include "simulation/automerge/AutoMergeMarkSystem.h"

#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/physics/Body.h"
#include "simulation/automerge/AutoMergeComponents.h"
#include "simulation/automerge/AutoMergeConfig.h"
#include "simulation/hints/Pairs.h"
#include "simulation/merge/MergeClaim.h"
#include "simulation/merge/MergeComponents.h"
#include "simulation/motion/MotionComponents.h"

namespace Quarn::Pellando {

using Engine::Entity;
using Engine::Vec3;

void AutoMergeMarkSystem::IncreaseAutoMergePairs(int count) {
    if (CheckCountIsPositive(count)) {
        autoMergePairs += count;
    }
}

bool AutoMergeMarkSystem::CheckCountIsPositive(int count) const {
    if (count <= 0) {
        // On a polymorphic object typeid gives the derived type, so the warning tells which system
        // was asked.
        Engine::Log::Warning("Wrong argument for {0}: {1}", Engine::ShortTypeName(typeid(*this)), count);
    }
    return count > 0;
}

float AutoMergeMarkSystem::GoingUpHeight() const {
    return GetAutoMergeConfig().goingUpHeight;
}

Vec3 AutoMergeMarkSystem::PositionOf(Entity unit) const {
    return GetWorld().Get<Engine::Pose>(unit).position;
}

void AutoMergeMarkSystem::OnUpdate() {
    // A request is used up even if no pair is found or the claim fails, so the loop ends and
    // nothing carries over. The count drops only after StartAutoMerge: for three requests the
    // hooks read 3, 2 and 1.
    for (; autoMergePairs > 0; --autoMergePairs) {
        const auto pair = TryFindFreePair(GetWorld());
        if (pair && TryClaimForMerge(GetWorld(), pair->first, pair->second)) {
            StartAutoMerge(pair->first, pair->second);
        }
    }
}

void AutoMergeMarkSystem::StartAutoMerge(Entity first, Entity second) {
    const Vec3 mergePoint = GetTargetPos(first, second) + Vec3(0, GoingUpHeight(), 0);
    PlanToSpawnMergedUnit(GetSpawnInTime(), GetWorld().Get<UnitComponentData>(first).nextRankID, mergePoint);
    for (const Entity unit : {first, second}) {
        // Preparation may add an earlier motion, which AutoMergeMoveSystem waits for before it
        // acts on the mark.
        PrepareToAutoMerge(unit);
        MarkAutoMerge(unit, mergePoint);
    }
}

void AutoMergeMarkSystem::PlanToSpawnMergedUnit(float spawnInTime, int nextRankId, Vec3 mergePoint) {
    AdditionalPlan(GetWorld().Create(AutoMergeTag{}, MergedUnitComponent{spawnInTime, nextRankId, mergePoint}));
}

void AutoMergeMarkSystem::PrepareToAutoMerge(Entity unit) {
    // Without a collider the unit neither falls, touches anything nor can be picked.
    GetWorld().Remove<Engine::Collider>(unit);
    GetWorld().Add(unit, LifeTimeComponent{GetDestroyTime()});
    AdditionalPreparation(unit);
}

void AutoMergeMarkSystem::MarkAutoMerge(Entity unit, Vec3 mergePoint) {
    GetWorld().Add(unit, AutoMergeComponentData{mergePoint, GetDelayBeforeMoving()});
}

}  // namespace Quarn::Pellando
