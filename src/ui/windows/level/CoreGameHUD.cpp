/*
 * Ties the HUD to the course of a level by signals. While enabled it closes on the way to the
 * menu, hides the combo counter beside an offer of extra time, and takes the pause button away
 * between a won level and the next spawn. Its buttons only open the pause window, call the level's
 * end or fire a restart request.
 */
#include "ui/windows/level/CoreGameHUD.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/results/LevelEnd.h"
#include "ui/windows/level/PauseWindow.h"
#include "ui/windows/levelshop/TimePurchaseWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(CoreGameHUD);

void CoreGameHUD::OnEnable() {
    windowsContainer->ForgetWindowsSequence();

    Engine::SignalBus& bus = *signalBus;
    KeepWhileEnabled(bus.Subscribe<GoToMetaSignal>(this, &CoreGameHUD::Close));
    // Both handlers pass every window on; the filter for the kind that matters is in
    // SetComboShownBeside.
    KeepWhileEnabled(bus.Subscribe<WindowOpenedSignal>(
        [this](const WindowOpenedSignal& signal) { SetComboShownBeside(signal.openedWindow, false); }));
    KeepWhileEnabled(bus.Subscribe<WindowClosedSignal>(
        [this](const WindowClosedSignal& signal) { SetComboShownBeside(signal.closedWindow, true); }));

    // A level that is won can no longer be restarted or left.
    KeepWhileEnabled(
        bus.Subscribe<LevelSaveResultSignal::LevelCompleteSignal>([this] { pauseButton->SetActive(false); }));
    // The same HUD can serve the next level, so the button hidden by a win has to be brought back
    // here.
    KeepWhileEnabled(bus.Subscribe<LevelSpawnBeginSignal>([this] { pauseButton->SetActive(true); }));
}

void CoreGameHUD::SetComboShownBeside(const Engine::Handle<WindowBase>& window, bool shown) {
    // The cast matches the base class, so both TimePurchaseWindow and StreakVictoryLoseWindow
    // count. For another window, or an empty handle, it gives null and the counter stays as it is.
    if (dynamic_cast<const ExtraTimeWindow*>(window.Get())) {
        comboCounter->SetActive(shown);
    }
}

void CoreGameHUD::PauseGame() {
    // Nothing is paused here: PauseWindow does that itself in its own Show.
    windowShower->Show<PauseWindow>(Velto::GUI::WindowLayer::Foreground);
}

void CoreGameHUD::BackToMainMenu() {
    levelEnd->Leave();  // whose way to the menu closes this window
}

void CoreGameHUD::RestartLevel() {
    signalBus->Fire<UserTryRestartSignal>();
}

}  // namespace Quarn::Pellando
