#pragma once

#include "engine/physics/Body.h"
#include "simulation/automerge/AutoMergeComponents.h"
#include "simulation/automerge/AutoMergeMarkSystem.h"
#include "simulation/motion/MotionComponents.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

struct BoostersConfig;
struct PreboostersConfig;
struct StreakVictoryConfig;

/// The pair booster: both units rise, then meet halfway.
class AutoMergeBoosterMarkSystem : public AutoMergeMarkSystem {
    const AutoMergeConfig& GetAutoMergeConfig() const override;
    void StartAutoMerge(Engine::Entity first, Engine::Entity second) override;
    Engine::Vec3 GetTargetPos(Engine::Entity first, Engine::Entity second) const override;
    float GetSpawnInTime() const override;
    void AdditionalPreparation(Engine::Entity unit) override;

    Engine::Injected<BoostersConfig> boostersConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
};

/// The magnet: the pairs fly to the middle of the board, one after another.
class AutoMergePreboosterMarkSystem : public AutoMergeMarkSystem {
    const AutoMergeConfig& GetAutoMergeConfig() const override;
    void StartAutoMerge(Engine::Entity first, Engine::Entity second) override;
    float GetDelayBeforeMoving() const override;
    Engine::Vec3 GetTargetPos(Engine::Entity, Engine::Entity) const override { return Engine::Vec3(0); }
    float GetSpawnInTime() const override;

    Engine::Injected<PreboostersConfig> preboostersConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
};

/// The victory streak's bonus: the pairs disappear into the shaker, and their merged units come out of it later.
class AutoMergeShakerSystem : public AutoMergeMarkSystem {
    const AutoMergeConfig& GetAutoMergeConfig() const override;
    void StartAutoMerge(Engine::Entity first, Engine::Entity second) override;
    Engine::Vec3 GetTargetPos(Engine::Entity, Engine::Entity) const override;
    float GetSpawnInTime() const override;
    void AdditionalPlan(Engine::Entity pendingUnit) override;
    float GetDestroyTime() const override;
    void AdditionalPreparation(Engine::Entity unit) override;
    float WaitForTurn() const;

    Engine::Injected<StreakVictoryConfig> streakVictoryConfig;
    Engine::Injected<Engine::SignalBus> signalBus;
};

/// Sends every auto-merging unit to its merge point, once any earlier motion of it has ended.
class AutoMergeMoveSystem : public Engine::System {
    void OnUpdate() override;

    Engine::Injected<AutoMergeConfig> autoMergeConfig;
    Query<AutoMergeComponentData, Engine::Pose> ready{
        *this, Engine::Without<MoveToDurationComponent, AutoMergeStartMovingTag>()};
};

/// Throws the units made in the shaker out onto the board.
class AutoMergeShakerFinishSystem : public Engine::System {
    void OnUpdate() override;

    Query<Engine::RigidBody> shaken{*this, Engine::With<ShakerFinishTag>().Without<DelayComponent>()};
};

}  // namespace Quarn::Pellando
