/*
 * Turns the merge that makes the final unit into a won level and leads the player through its
 * windows. The result is saved at once, and a routine then waits, shows the announcer and opens
 * the level-complete window. The derived coordinator extends the last step by starting that
 * window's show and leaving for the menu when the player continues.
 */
#include "level/results/LevelProgressCoordinator.h"

#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/combo/ComboBridge.h"
#include "level/results/ILevelAnnouncer.h"
#include "level/results/ILevelCompleteView.h"
#include "level/results/LevelEnd.h"
#include "level/timer/Timer.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

// Declarations are enough, as the types serve only to pick a window; the windows themselves are
// used through their interfaces.
class LevelCompleteAnnouncerWindow;
class LevelCompleteWindow;

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(LevelProgressCoordinator);

void LevelProgressCoordinatorBase::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe(this, &LevelProgressCoordinatorBase::OnUnitsMerge));
}

void LevelProgressCoordinatorBase::OnUnitsMerge(const UnitsMergeSignal& merge) {
    // Merges can go on after the win, and a second final unit must not pay or celebrate again.
    if (merge.rankID == levelSettingsConfig->finalUnitId && !levelEnd->IsOver()) {
        // Saving comes before the celebration, so closing the game during the delays does not lose
        // the win.
        SaveLevelResult();
        Launch(Celebrate());
    }
}

void LevelProgressCoordinatorBase::SaveLevelResult() {
    timer->Stop();
    comboBridge->StopTimer();
    levelEnd->Win();
}

Engine::Routine LevelProgressCoordinatorBase::Celebrate() {
    co_await Engine::Seconds(levelSettingsConfig->betweenFinalMergeAndAnnouncerDelay);
    // If no announcer window is shown, the caption is skipped and the results still follow.
    if (const Engine::Handle<Velto::GUI::WindowBase> announcer =
            windowShower->Show(Velto::GUI::WindowType<LevelCompleteAnnouncerWindow>, WindowLayer::Foreground)) {
        co_await dynamic_cast<ILevelAnnouncer&>(*announcer)
            .ShowTextAnimationAfterDelay(levelSettingsConfig->textDelay, levelSettingsConfig->textShowTime);
        announcer->Close();
    }
    co_await EndLevelResult();
}

Engine::Routine LevelProgressCoordinatorBase::EndLevelResult() {
    // Kept in a member because LevelCompleteView reads it once this step is done.
    levelCompleteWindow = windowShower->Show(Velto::GUI::WindowType<LevelCompleteWindow>, WindowLayer::Foreground);
    signalBus->Fire(WindowOpenedSignal{*levelCompleteWindow});
    co_return;
}

ILevelCompleteView& LevelProgressCoordinatorBase::LevelCompleteView() const {
    return dynamic_cast<ILevelCompleteView&>(*levelCompleteWindow);
}

Engine::Routine LevelProgressCoordinator::EndLevelResult() {
    // The base step has to finish first: it opens the window that Init is called on.
    co_await LevelProgressCoordinatorBase::EndLevelResult();
    LevelCompleteView().Init(/*isTutorial=*/false, Guard([this] { signalBus->Fire<GoToMetaSignal>(); }));
}

}  // namespace Quarn::Pellando
