/*
 * Empties the scene between levels: unit entities, the level's helper objects, the board's place
 * on screen and the fail applier. CoreGameLoop waits a frame after this state before it enters the
 * next.
 */
#include "level/loop/states/GameLevelClearState.h"

#include "engine/ecs/World.h"
#include "level/loop/GameplayObjects.h"
#include "level/results/LevelFailApplier.h"
#include "simulation/board/BoardMover.h"
#include "simulation/merge/MergeComponents.h"
#include "simulation/spawn/SpawnConfig.h"
#include "simulation/units/UnitComponents.h"

namespace Quarn::Pellando {

void GameLevelClearState::Enter() {
    world->Destroy(Engine::With<UnitComponentData>());
    world->Destroy(Engine::With<MergedUnitComponent>());
    world->Destroy(Engine::With<OrderedMergeUnit>());
    gameplayObjectsDisposer->Dispose();
    boardMover->MoveImmediate(spawnConfig->boardHidePosition);
    // A tutorial level saves no applier, so the storage may be empty.
    if (levelFailApplierStorage->IsSaved()) {
        levelFailApplierStorage->Get().GetObject().Destroy();
    }
}

}  // namespace Quarn::Pellando
