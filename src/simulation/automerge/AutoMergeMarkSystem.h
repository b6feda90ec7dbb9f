#pragma once

#include "engine/core/Math.h"
#include "engine/ecs/System.h"

namespace Quarn::Pellando {

struct AutoMergeConfig;

/// Merges as many pairs as it has been asked for, without the player. Its forms choose where and when they meet.
class AutoMergeMarkSystem : public Engine::System {
public:
    /// Pairs still to merge. Those for which the next update finds no units are dropped.
    int AutoMergePairs() const { return autoMergePairs; }
    void IncreaseAutoMergePairs(int count);

    /// Warns when it is not.
    bool CheckCountIsPositive(int count) const;

protected:
    // While a pair is being started, AutoMergePairs() still counts it.
    virtual const AutoMergeConfig& GetAutoMergeConfig() const = 0;
    virtual void StartAutoMerge(Engine::Entity first, Engine::Entity second);
    virtual float GetDelayBeforeMoving() const { return 0; }
    /// The pair meets GoingUpHeight() above this point.
    virtual Engine::Vec3 GetTargetPos(Engine::Entity first, Engine::Entity second) const = 0;
    /// Seconds until the merged unit appears.
    virtual float GetSpawnInTime() const = 0;
    virtual void AdditionalPlan(Engine::Entity /*pendingUnit*/) {}
    /// Seconds until the two units vanish.
    virtual float GetDestroyTime() const { return GetSpawnInTime(); }
    virtual void AdditionalPreparation(Engine::Entity /*unit*/) {}

    float GoingUpHeight() const;
    Engine::Vec3 PositionOf(Engine::Entity unit) const;

private:
    void OnUpdate() override;
    void PlanToSpawnMergedUnit(float spawnInTime, int nextRankId, Engine::Vec3 mergePoint);
    void PrepareToAutoMerge(Engine::Entity unit);
    void MarkAutoMerge(Engine::Entity unit, Engine::Vec3 mergePoint);

    int autoMergePairs = 0;
};

}  // namespace Quarn::Pellando
