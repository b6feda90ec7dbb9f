/*
 * Marks two free twins with hint components and the outline layer, and undoes this again.
 * HintSystem changes the world directly and fires HintUsedSignal once per new pair, while
 * HintCleanupSystem queues its removals for the end of the simulation. A mesh's layer has to
 * change together with HintOutlineComponent, because the cleanup finds the meshes to restore by
 * that component.
 */
#include "simulation/hints/HintSystems.h"

#include "engine/ecs/World.h"
#include "engine/render/RenderFrame.h"
#include "foundation/signals/SimulationSignals.h"
#include "simulation/units/UnitLayers.h"

namespace Quarn::Pellando {

using Engine::Entity;

namespace {

void SetLayer(Engine::World& world, Entity entity, const char* layer) {
    if (auto* mesh = world.TryGet<Engine::RenderMesh>(entity)) {
        mesh->layer = layer;
    }
}

}  // namespace

void HintSystem::OnUpdate() {
    Engine::World& world = GetWorld();
    const auto hinted = world.Find(Engine::With<HintComponent>());
    // Two hinted units mean that the pair is still whole, so no new pair is sought and no second
    // signal is fired.
    if (hinted.size() > 1) {
        return;
    }
    // Half a hint is left when one of its units has merged with a third twin.
    for (const Entity leftover : hinted) {
        world.Remove<HintComponent>(leftover);
        world.Remove<HintOutlineComponent>(leftover);
        SetLayer(world, leftover, DraggableLayer);
    }
    if (const auto pair = TryFindFreePair(world)) {
        for (const Entity unit : {pair->first, pair->second}) {
            world.Add<HintComponent>(unit);
            world.Add<HintOutlineComponent>(unit);
            SetLayer(world, unit, OutlineLayer);
        }
        signalBus->Fire<HintUsedSignal>();
    }
}

void HintCleanupSystem::OnUpdate() {
    Engine::CommandBuffer& commands = GetWorld().Commands(Engine::PlaybackPoint::EndSimulation);
    hinted.ForEach([&](Entity unit) {
        // Fires for each hinted unit, so a whole pair gives two signals and a board without a hint
        // gives none.
        signalBus->Fire<OnHintCleanUpSignal>();
        commands.Remove<HintComponent>(unit);
    });
    outlined.ForEach([&](Entity entity) {
        SetLayer(GetWorld(), entity, DraggableLayer);
        commands.Remove<HintOutlineComponent>(entity);
    });
    effects.ForEach([&](Entity effect) { commands.Destroy(effect); });
}

}  // namespace Quarn::Pellando
