#pragma once

#include "engine/ecs/Pose.h"
#include "engine/ecs/World.h"
#include "engine/render/Renderables.h"

#include <map>

namespace Quarn::Pellando {

/// Where an entity of the board is seen now. A dragged unit is drawn ahead of its last step, where the pointer is,
/// and everything else between its last two steps.
Engine::Pose DrawnBoardPose(Engine::World& world, Engine::Entity entity);

/// Shows the simulation world in the scene: its meshes, and an effect object for each of its effect entities.
class SimulationView : public Engine::Renderable {
    void LateUpdate() override;
    void AddTo(Engine::RenderFrame& frame) const override;

    Engine::Injected<Engine::World> world;
    std::map<Engine::Entity, Engine::Handle<Engine::Object>> effects;

    // A held unit has to touch the pile, yet should be seen above it. So for as long as it is scaled up it is drawn
    // nearer to the camera, which leaves it under the pointer: by this many world units per unit of extra scale.
    float liftPerScale = 0;

    ENGINE_FIELDS(SimulationView, (Engine::Renderable), liftPerScale);
};

}  // namespace Quarn::Pellando
