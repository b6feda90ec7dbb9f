/*
 * Carries the state of the simulation world into the scene. LateUpdate pairs each effect entity
 * with a scene object and moves that object along, while AddTo submits the meshes at their drawn
 * poses and never writes to the world.
 */
#include "simulation/SimulationView.h"

#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "simulation/effects/VfxComponents.h"
#include "simulation/effects/VfxObject.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

using Engine::Entity;

ENGINE_COMPONENT(SimulationView);

Engine::Pose DrawnBoardPose(Engine::World& world, Entity entity) {
    return world.Has<DraggableTag>(entity) ? Engine::LeadingPose(world, entity) : Engine::DrawnPose(world, entity);
}

void SimulationView::LateUpdate() {
    std::erase_if(effects, [this](const auto& entry) {
        const auto& [entity, object] = entry;
        // The object may be gone before its entity, so the handle is tested before use.
        if (!world->Exists(entity) && object) {
            object->Destroy();
        }
        return !world->Exists(entity);
    });
    world->ForEach<VfxComponent, Engine::Pose>(
        [this](Entity entity, const VfxComponent& vfx, const Engine::Pose& pose) {
            // An entry stays for as long as its entity exists, even with an empty handle, so an
            // effect whose object has ended is not created again.
            if (!effects.contains(entity)) {
                const auto& prefab = GetObject().Scope().Resolve<VfxTemplate>(vfx.type);
                effects[entity] = prefab.Instantiate<VfxObject>(GetObject()).GetObject();
            }
            if (const auto& object = effects[entity]) {
                object->SetPosition(pose.position + vfx.offset);
            }
        });
}

void SimulationView::AddTo(Engine::RenderFrame& frame) const {
    const Engine::Vec3 eye = Engine::Camera::Main(*renderer).GetObject().Position();
    world->ForEach<Engine::RenderMesh>(
        Engine::With<Engine::Pose>(), [&](Entity entity, const Engine::RenderMesh& mesh) {
            Engine::Pose pose = DrawnBoardPose(*world, entity);
            if (const auto* resting = world->TryGet<InitialScaleComponent>(entity)) {
                // With a liftPerScale of 2, a unit at 1.25 times its resting scale is lifted by
                // 0.5; a shrunken unit gets 0.
                const float lift = liftPerScale * std::max(pose.scale / resting->value - 1, 0.0f);
                pose.position += glm::normalize(eye - pose.position) * lift;
            }
            frame.AddMesh(mesh, pose.position, pose.rotation, Engine::Vec3(pose.scale));
        });
}

}  // namespace Quarn::Pellando
