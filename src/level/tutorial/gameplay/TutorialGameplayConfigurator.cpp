/*
 * Limits the first level to a single merge by counting units as they spawn. The two at the chosen
 * indices keep their UnitCollisionComponent and give the hand its path, while the others lose
 * theirs. The first merge gives the component back, puts the hand away and reports the step as
 * done. SetTutorialCompleted stands apart from this flow and is called when the level ends.
 */
#include "level/tutorial/gameplay/TutorialGameplayConfigurator.h"

#include "engine/ecs/World.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "level/loop/GameplayObjects.h"
#include "level/tutorial/gameplay/HandMover.h"
#include "level/tutorial/gameplay/IFpsCollection.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(TutorialGameplayConfigurator);

void TutorialGameplayConfigurator::SetTutorialCompleted() {
    // The tutorial provider commits each of the two.
    signalBus->Fire(CompleteTutorialSignal{TutorialTypes::GameplayBasics});
    signalBus->Fire(NeedTutorialSignal{TutorialTypes::Star_Use});
}

void TutorialGameplayConfigurator::OnEnable() {
    gameplayObjectsCreator->Create();
    KeepWhileEnabled(signalBus->Subscribe<LevelLoadSignal>([this] { fpsDataCollector->StartCollect(); }));
    KeepWhileEnabled(signalBus->Subscribe(this, &TutorialGameplayConfigurator::OnUnitEntityInstantiate));
    // Held in a field of its own, so that the first merge can drop it while the component stays
    // enabled.
    firstMerge = signalBus->Subscribe<UnitsMergeSignal>(this, &TutorialGameplayConfigurator::OnUnitsMerge);
}

void TutorialGameplayConfigurator::OnDisable() {
    firstMerge.Reset();
    gameplayObjectsDisposer->Dispose();
}

void TutorialGameplayConfigurator::OnUnitEntityInstantiate(const UnitEntityInstantiateSignal& unit) {
    // With indices 0 and 1, the first unit only leaves its position, the second starts the hand,
    // and the third loses its collision. The first index has to be the lower one, because
    // positionFirst is read when the second unit spawns.
    if (entityCount == firstEntityIndex) {
        positionFirst = unit.position;
    } else if (entityCount == secondEntityIndex) {
        handMover->SetPoints(positionFirst, unit.position);
    } else {
        world->Remove<UnitCollisionComponent>(unit.entity);
    }
    ++entityCount;
}

void TutorialGameplayConfigurator::OnUnitsMerge() {
    firstMerge.Reset();
    for (const Engine::Entity unit : world->Find(Engine::With<UnitComponentData>())) {
        // Queued for the end of the simulation, so the set of units does not change while the loop
        // walks it.
        world->Commands(Engine::PlaybackPoint::EndSimulation).Add<UnitCollisionComponent>(unit);
    }
    handMover->Disable();
    signalBus->Fire(CompleteTutorialStepSignal{TutorialTypes::GameplayBasics, Id::core_first_merge});
}

}  // namespace Quarn::Pellando
