/*
 * Pressing the developer key d queues every unit for destruction, carried out when the
 * BeginInitialization command buffer plays back rather than inside the loop.
 */
#include "simulation/debug/DestroyEntitySystem.h"

#include "engine/ecs/World.h"
#include "engine/host/Input.h"

namespace Quarn::Pellando {

void DestroyEntitySystem::OnUpdate() {
    if (input->WasDeveloperKeyPressed('d')) {
        Engine::CommandBuffer& commands = GetWorld().Commands(Engine::PlaybackPoint::BeginInitialization);
        units.ForEach([&](Engine::Entity unit) { commands.Destroy(unit); });
    }
}

}  // namespace Quarn::Pellando
