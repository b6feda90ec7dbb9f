/*
 * Registers the board's systems with the container in three batches: two before physics, the
 * merge, hint and final-unit ones in the group that BindSystem takes by default, and selection and
 * auto-merge marking in LateSimulation. The auto-merge systems never call each other; they pass
 * units along through components in the world, which one adds and another queries. Moving a line
 * can therefore change which systems see a change in the same frame and which must wait for their
 * next run.
 */
#include "simulation/SimulationSystems.h"

#include "simulation/ContainerExt.h"
#include "simulation/automerge/AutoMergeSystems.h"
#include "simulation/drag/DragSystems.h"
#include "simulation/drag/UnitSelectorSystem.h"
#include "simulation/effects/VfxSystems.h"
#include "simulation/finalunit/FinalUnitSystems.h"
#include "simulation/ground/GroundSystems.h"
#include "simulation/hints/HintSystems.h"
#include "simulation/merge/MergeSystems.h"
#include "simulation/merge/MergeWindowSystems.h"

namespace Quarn::Pellando {

// Inside a group, systems run in this order: each hears in the same frame what the ones above it have done.
void BindSimulationSystems(Engine::Container& container) {
    using ContainerExt::BindSystem;
    using enum Engine::UpdateGroup;

    BindSystem<DragSystem>(container, BeforePhysics);
    BindSystem<UnitAttractorSystem>(container, BeforePhysics);

    BindSystem<GroundUnitCollisionEventSystem>(container);
    BindSystem<EnableMergeEffectSystem>(container);
    BindSystem<OrderedMergeUnitSystem>(container);
    BindSystem<AutoMergeMoveSystem>(container);
    BindSystem<MergedUnitCreateSystem>(container);
    BindSystem<MergeVfxPlaySystem>(container);
    BindSystem<MergeEventSystem>(container);
    BindSystem<PairFindingSystem>(container);
    BindSystem<HintSystem>(container);
    BindSystem<HintCleanupSystem>(container);
    BindSystem<HintVfxPlaySystem>(container);
    BindSystem<HintVfxCleanupSystem>(container);
    BindSystem<FinalUnitStartMoveSystem>(container);
    BindSystem<FinalUnitStartMoveSoundSystem>(container);
    BindSystem<FinalUnitDestroySystem>(container);

    BindSystem<UnitSelectorSystem>(container, LateSimulation);
    BindSystem<SelectUnitDragSystem>(container, LateSimulation);
    BindSystem<UnitDisableDragSystem>(container, LateSimulation);
    // The three systems that mark pairs change the world directly, so AutoMergeMoveSystem finds
    // the marked units the next time its own batch runs.
    BindSystem<AutoMergeBoosterMarkSystem>(container, LateSimulation);
    BindSystem<AutoMergePreboosterMarkSystem>(container, LateSimulation);
    BindSystem<AutoMergeShakerSystem>(container, LateSimulation);
    BindSystem<AutoMergeShakerFinishSystem>(container, LateSimulation);
}

}  // namespace Quarn::Pellando
