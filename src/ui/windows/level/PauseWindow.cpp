/*
 * Pauses the game when shown and saves the settings whenever it closes. Resume lifts the pause,
 * while the ways out hand the still paused level to GameplayLeaveWindow.
 */
#include "ui/windows/level/PauseWindow.h"

#include "foundation/runtime/IPauseHandler.h"
#include "ui/debug/CheatViews.h"
#include "ui/views/SettingsPanel.h"
#include "ui/windows/level/LeaveWindows.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

using Velto::GUI::WindowLayer;

ENGINE_COMPONENT(PauseWindow);

void PauseWindow::Show() {
    WindowBase::Show();
    pauseHandler->Pause();
}

void PauseWindow::Close() {
    // Placed in Close so that resuming and leaving both save.
    settingsPanel->SaveSettings();
    WindowBase::Close();
}

void PauseWindow::Resume() {
    pauseHandler->Resume();
    Close();
}

void PauseWindow::ShowCheatsWindow() {
    windowShower->Show<CheatsWindow>(WindowLayer::Foreground);
}

void PauseWindow::AskToLeave(bool isRestart) {
    // If the confirmation can't be shown, this window stays open, so the player isn't left with a
    // paused game and no way on.
    if (auto* leaveWindow = windowShower->Show<GameplayLeaveWindow>(WindowLayer::Foreground)) {
        leaveWindow->Init(isRestart);
        Close();
    }
}

}  // namespace Quarn::Pellando
