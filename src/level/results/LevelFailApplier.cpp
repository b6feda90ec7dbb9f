#include "level/results/LevelFailApplier.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/ApplicationSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "profile/lives/LivesChanger.h"

namespace Quarn::Pellando {

void LevelFailApplier::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe(this, &LevelFailApplier::OnLevelSaveResult));
    KeepWhileEnabled(signalBus->Subscribe(this, &LevelFailApplier::OnAppSoftLocked));
    KeepWhileEnabled(signalBus->Subscribe<LevelManualRestartSignal>(this, &LevelFailApplier::Forfeit));
}

void LevelFailApplier::OnLevelSaveResult(const LevelSaveResultSignal& result) {
    if (result.isSuccess) {
        RestoreLife();
        life = Stake::Settled;
    } else {
        Forfeit();
    }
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
