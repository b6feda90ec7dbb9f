/*
 * Each LevelLoadSignal received through the subscription made in OnEnable enables both ground
 * collision systems again, whatever state the previous level left them in.
 */
#include "simulation/ground/GroundUnitSystemsEnabler.h"

#include "foundation/signals/LevelSignals.h"
#include "simulation/ground/GroundSystems.h"
#include "simulation/levels/LevelLoadSignal.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(GroundUnitSystemsEnabler);

void GroundUnitSystemsEnabler::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<LevelLoadSignal>([this] {
        world->GetSystem<GroundUnitCollisionSystem>().SetEnabled(true);
        world->GetSystem<GroundUnitCollisionEventSystem>().SetEnabled(true);
    }));
}

}  // namespace Quarn::Pellando
