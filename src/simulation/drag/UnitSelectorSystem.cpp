/*
 * Turns a fresh pointer press into a SelectUnitTag on at most one unit, which SelectUnitDragSystem
 * later takes as its cue to start the drag. The press position becomes a ray, TryPick searches
 * along it, and IsValidEntity rejects a hit that lacks either of the two unit components.
 */
#include "simulation/drag/UnitSelectorSystem.h"

#include "engine/ecs/World.h"
#include "engine/host/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "simulation/CollisionFilterUtility.h"
#include "simulation/drag/InputDragConfig.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

bool UnitSelectorSystem::IsValidEntity(Engine::Entity entity) const {
    return GetWorld().Has<UnitComponentData>(entity) && GetWorld().Has<UnitCollisionComponent>(entity);
}

std::optional<Engine::Entity> UnitSelectorSystem::TryPick(const Engine::Ray& ray) const {
    const auto& physics = GetWorld().GetSystem<Engine::PhysicsSystem>();
    const auto filter = CollisionFilterUtility::UintToFilter(inputDragConfig->draggableCollisionFilter);
    const Engine::Vec3 end = ray.At(PointerReach);

    auto hit = physics.CastRay(ray.origin, end, filter);
    // The thin ray goes first, so that a unit right under the pointer wins over a neighbour the
    // wider sphere would meet earlier. A hit on something that is not a valid unit also falls
    // through to the sphere.
    if (!hit || !IsValidEntity(hit->entity)) {
        hit = physics.CastSphere(ray.origin, end, inputDragConfig->raycastRadius, filter);
    }
    if (!hit || !IsValidEntity(hit->entity)) {
        return std::nullopt;
    }
    return hit->entity;
}

void UnitSelectorSystem::OnUpdate() {
    // The camera is missing while no scene with a board is loaded.
    if (!camera || !input->WasPointerPressed()) {
        return;
    }
    if (const auto unit = TryPick(camera->ScreenPointToRay(input->PressPosition()))) {
        GetWorld().Add<SelectUnitTag>(*unit);
    }
}

}  // namespace Quarn::Pellando
