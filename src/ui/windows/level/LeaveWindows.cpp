/*
 * Runs the confirmations that stand between the player and a lost attempt. Cancelling leads back
 * to the pause window; confirming closes the window and then either fires a restart request or
 * leaves through LevelEnd. The windows built on LossWarningWindow first pass through TryConfirm,
 * which may use up one press on a second warning.
 */
#include "ui/windows/level/LeaveWindows.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/inject/SignalBus.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/LevelSignals.h"
#include "level/results/LevelEnd.h"
#include "profile/progress/LevelProgressData.h"
#include "ui/views/TextSetter.h"
#include "ui/windows/level/PauseWindow.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(LeaveWindowBase);
ENGINE_COMPONENT(GameplayLeaveWindow);
ENGINE_COMPONENT(GameplayRestartWindow);
ENGINE_COMPONENT(StreakVictoryLeaveWindow);

void LeaveWindowBase::Cancel() {
    windowShower->Show<PauseWindow>(Velto::GUI::WindowLayer::Foreground);
    Close();
}

bool LossWarningWindow::TryConfirm() {
    // With a streak, the first press finds the flag false, sets it and falls through to the
    // warning; the second finds it true and confirms. Without a streak the first press confirms
    // and the flag is left alone. The flag is not reset here, so one window object warns at most
    // once.
    if (!levelProgressData->HasActiveStreak() || std::exchange(streakVictoryWarningShowed, true)) {
        return true;
    }
    streakVictoryWarning->SetActive(true);
    healthLoseWarning->SetActive(false);
    return false;
}

// Called after Show by the pause window; until then the window stands for leaving.
void GameplayLeaveWindow::Init(bool restart) {
    isRestart = restart;
    textSetter->SetText(isRestart);
}

void GameplayLeaveWindow::Show() {
    WindowBase::Show();
    sounds->Play(SoundEventType::jingle_lose);
}

void GameplayLeaveWindow::GoToMenu() {
    // On false the window must stay open, as it now shows the streak warning.
    if (!TryConfirm()) {
        return;
    }
    Close();
    if (isRestart) {
        signalBus->Fire<UserTryRestartSignal>();
    } else {
        levelEnd->Leave();
    }
}

void GameplayRestartWindow::Show() {
    WindowBase::Show();
    // Needed here because this window does its own pausing, while GameplayLeaveWindow opens over a
    // level that PauseWindow already holds.
    pauseHandler->Pause();
}

void GameplayRestartWindow::Restart() {
    if (TryConfirm()) {
        Close();
        signalBus->Fire<UserTryRestartSignal>();
        // Comes last, so the restart is requested while the game is still held.
        pauseHandler->Resume();
    }
}

void StreakVictoryLeaveWindow::GoToMenu() {
    Close();
    levelEnd->Leave();
}

}  // namespace Quarn::Pellando
