/*
 * Moves one life between open, pledged and settled, so that repeated locks, a forfeit and the
 * destruction together take it at most once.
 */
#include "level/results/LevelFailApplier.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/ApplicationSignals.h"
#include "profile/lives/LivesChanger.h"

namespace Quarn::Pellando {

void LevelFailApplier::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe(this, &LevelFailApplier::OnAppSoftLocked));
}

void LevelFailApplier::Settle() {
    // Must precede the change to Settled, because only a pledged life is given back.
    RestoreLife();
    life = Stake::Settled;
}

void LevelFailApplier::OnAppSoftLocked(const AppSoftLockedSignal& signal) {
    if (!signal.hasSoftLocked) {
        RestoreLife();
    } else if (life == Stake::Open) {
        life = Stake::Pledged;
        livesChanger->Subtract();
    }
}

void LevelFailApplier::Forfeit() {
    // A pledged life is already subtracted, so it is merely settled; a second call finds Settled
    // and does nothing.
    if (std::exchange(life, Stake::Settled) == Stake::Open) {
        livesChanger->Subtract();
    }
}

void LevelFailApplier::RestoreLife() {
    if (life == Stake::Pledged) {
        life = Stake::Open;
        livesChanger->Add(1);
    }
}

}  // namespace Quarn::Pellando
