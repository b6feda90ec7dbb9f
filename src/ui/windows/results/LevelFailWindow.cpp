/*
 * Pauses the game over a lost level and offers two ways out. A retry hands Restarter() to the play
 * check, and if the check fails only the window goes. The way to the menu plays a jingle first and
 * then fires the signal to leave. Close() resumes the game, so code that must keep it paused calls
 * the base Close() instead.
 */
#include "ui/windows/results/LevelFailWindow.h"

#include "device/sound/players/ExtendedSoundPlayer.h"
#include "engine/canvas/CanvasElement.h"
#include "engine/inject/SignalBus.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "foundation/sound/SoundEventType.h"
#include "level/loop/CanPlayChecker.h"
#include "level/results/LevelEnd.h"
#include "ui/views/PreboosterUseToggler.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

namespace {

constexpr float JingleSeconds = 1;

}  // namespace

ENGINE_COMPONENT(LevelFailWindow);

void LevelFailWindow::Show() {
    WindowBase::Show();
    pauseHandler->Pause();
    signalBus->Fire(OnWindowShowSignal{"level_lose", "trigger"});
}

void LevelFailWindow::Close() {
    WindowBase::Close();
    pauseHandler->Resume();
}

void LevelFailWindow::SelectPrebooster(GameHelper type) {
    preboosterChoice->Select(type);
}

void LevelFailWindow::TryRestartLevel() {
    if (!canPlayChecker->Check(Restarter())) {
        WindowBase::Close();  // the game stays paused behind the lives window
    }
}

std::function<void()> LevelFailWindow::Restarter() const {
    // Captures the objects it needs and not the window itself, so it does not depend on the
    // window's lifetime. The pre-booster announcer is taken now, while the window still exists.
    return [&bus = *signalBus, &shower = *windowShower, &pause = *pauseHandler, &end = *levelEnd,
            announcePreboosters = preboosterChoice->Announcer()] {
        end.Restart();
        shower.Show<CoreGameHUD>(Velto::GUI::WindowLayer::Main);
        bus.Fire<LevelRestartSignal>();
        announcePreboosters();
        // An open window resumes the game in its own Close(); if it has gone already, the resume
        // falls to this code.
        if (!shower.Close<LevelFailWindow>()) {
            pause.Resume();
        }
    };
}

void LevelFailWindow::GoToMenu() {
    // A retry during the jingle would start a level only to leave it.
    GetCanvasGroup().SetInteractable(false);
    pauseHandler->Resume();
    sounds->Play(SoundEventType::jingle_lose);
    Launch(Engine::After(Engine::Seconds(JingleSeconds), [this] {
        signalBus->Fire<GoToMetaSignal>();
        Close();
    }));
}

}  // namespace Quarn::Pellando
