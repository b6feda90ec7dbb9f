/*
 * Pairs each motion component with a system whose query selects the entities to update. The
 * Without filters carry the pausing rules: an entity with an excluded component drops out of the
 * query, so its timer or progress stands still and goes on from the same value once that component
 * is removed.
 */
#pragma once

#include "engine/ecs/System.h"
#include "engine/physics/Body.h"
#include "simulation/motion/MotionComponents.h"
#include "simulation/units/UnitComponents.h"

// One system for each of the motion components, which say what they do.
namespace Quarn::Pellando {

class DelaySystem : public Engine::System {
    void OnUpdate() override;
    // There is no FreezeTag filter, so a delay runs down even on a frozen unit.
    Query<DelayComponent> delayed{*this};
};

class LifeTimeSystem : public Engine::System {
    void OnUpdate() override;
    // A frozen entity does not age, so it cannot expire while it waits for its merge.
    Query<LifeTimeComponent> mortals{*this, Engine::Without<FreezeTag>()};
};

class LifeDependentOnEntitySystem : public Engine::System {
    void OnUpdate() override;
    Query<LifeDependentOnEntityComponent> dependents{*this};
};

class FollowSystem : public Engine::System {
    void OnUpdate() override;
    Query<FollowComponent> followers{*this};
};

class MoveToSystem : public Engine::System {
    void OnUpdate() override;
    Query<MoveToComponent, Engine::Pose> movers{*this, Engine::Without<FreezeTag>()};
};

class MoveToEventSystem : public Engine::System {
    void OnUpdate() override;
    // Unlike MoveToSystem, this one keeps moving an entity that has a FreezeTag.
    Query<MoveToEventComponent, Engine::Pose> movers{*this};
};

class MoveToDurationSystem : public Engine::System {
    void OnUpdate() override;
    // Either component is enough to hold the glide, so it starts only when both are off.
    Query<MoveToDurationComponent, Engine::Pose> gliders{*this, Engine::Without<FreezeTag, DelayComponent>()};
};

class RotateSystem : public Engine::System {
    void OnUpdate() override;
    Query<RotateComponent, Engine::Pose> spinners{*this};
};

class RotateToSystem : public Engine::System {
    void OnUpdate() override;
    Query<RotateToComponent, Engine::Pose> turners{*this, Engine::Without<FreezeTag, DelayComponent>()};
};

class ScaleToSystem : public Engine::System {
    void OnUpdate() override;
    // Neither freezing nor a delay holds back scaling.
    Query<ScaleToComponent, Engine::Pose> scalers{*this};
};

class LinearFatigueSystem : public Engine::System {
    void OnUpdate() override;
    // While the body is dragged its velocity is not capped and the remaining duration is kept.
    Query<LinearFatigueComponent, Engine::RigidBody> tired{*this, Engine::Without<DraggableTag>()};
};

}  // namespace Quarn::Pellando
