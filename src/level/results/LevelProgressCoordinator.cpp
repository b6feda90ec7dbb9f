#include "level/results/LevelProgressCoordinator.h"

#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/combo/ComboBridge.h"
#include "level/loop/LevelAttempt.h"
#include "level/results/LevelSettingsConfig.h"
#include "level/timer/Timer.h"
#include "ui/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(LevelProgressCoordinator);

void LevelProgressCoordinatorBase::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe(this, &LevelProgressCoordinatorBase::OnUnitsMerge));
}

void LevelProgressCoordinatorBase::OnUnitsMerge(const UnitsMergeSignal& merge) {
    if (merge.rankID == levelSettingsConfig->finalUnitId && !levelAttempt->IsOver()) {
        SaveLevelResult();
        Launch(Celebrate());
    }
}

void LevelProgressCoordinatorBase::SaveLevelResult() {
    timer->Stop();
    comboBridge->StopTimer();
    signalBus->Fire(LevelSaveResultSignal{.isSuccess = true});
}

Engine::Routine LevelProgressCoordinatorBase::Celebrate() {
    co_await Engine::Seconds(levelSettingsConfig->betweenFinalMergeAndAnnouncerDelay);
    co_await EndLevelResult();
}

Engine::Routine LevelProgressCoordinatorBase::EndLevelResult() {
    co_return;
}

Engine::Routine LevelProgressCoordinator::EndLevelResult() {
    co_await LevelProgressCoordinatorBase::EndLevelResult();
    signalBus->Fire<GoToMetaSignal>();
}

}  // namespace Quarn::Pellando
