#include "simulation/DefaultWorld.h"

#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"
#include "engine/inject/Container.h"
#include "engine/physics/PhysicsSystem.h"
#include "simulation/debug/DestroyEntitySystem.h"
#include "simulation/ground/GroundSystems.h"
#include "simulation/merge/MergeWindowSystems.h"
#include "simulation/merge/UnitCollisionSystem.h"
#include "simulation/motion/MotionSystems.h"

namespace Quarn::Pellando {

using Engine::UpdateGroup;

DefaultWorld::DefaultWorld() : World("Default World") {
    AddSystem<LinearFatigueSystem>(UpdateGroup::BeforePhysics);
    AddSystem<Engine::PhysicsSystem>(UpdateGroup::Physics);
    AddSystem<UnitCollisionSystem>(UpdateGroup::AfterPhysics);
    AddSystem<GroundUnitCollisionSystem>(UpdateGroup::AfterPhysics);

    AddSystem<DelaySystem>();
    AddSystem<LifeTimeSystem>();
    AddSystem<LifeDependentOnEntitySystem>();
    AddSystem<MoveToSystem>();
    AddSystem<MoveToDurationSystem>();
    AddSystem<MoveToEventSystem>();
    AddSystem<FollowSystem>();
    AddSystem<RotateSystem>();
    AddSystem<RotateToSystem>();
    AddSystem<ScaleToSystem>();
    AddSystem<DisableMergeEffectSystem>();
    container->Inject(AddSystem<DestroyEntitySystem>().GetDependencies(), Engine::TypeName<DestroyEntitySystem>());

    frames =
        container->Resolve<Engine::FrameLoop>().On(Engine::Phase::Simulation, [this] { Update(Engine::DeltaTime()); });
}

}  // namespace Quarn::Pellando
