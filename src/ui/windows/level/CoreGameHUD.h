#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class LevelEnd;

/// Frames a level: the timer, the combo and the pause button above the board, the boosters below it.
class CoreGameHUD : public Velto::GUI::WindowBase {
public:
    /// The level-complete window starts its coins from these two.
    Engine::RectTransform& Timer() const { return *timer; }
    Engine::RectTransform& MaxComboPanel() const { return *maxComboPanel; }

    void PauseGame();
    void ShowCoreCheatWindow() {}

    /// These two cost a life without asking; the shipped template goes through the pause window instead.
    void BackToMainMenu();
    void RestartLevel();

private:
    void OnEnable() override;
    void SetComboShownBeside(const Engine::Handle<WindowBase>& window, bool shown);

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<LevelEnd> levelEnd;

    Engine::Handle<Engine::RectTransform> timer;
    Engine::Handle<Engine::RectTransform> maxComboPanel;
    Engine::Handle<Engine::Object> comboCounter;
    Engine::Handle<Engine::Object> pauseButton;

    ENGINE_FIELDS(CoreGameHUD, (Velto::GUI::WindowBase), timer, maxComboPanel, comboCounter, pauseButton, PauseGame,
                  ShowCoreCheatWindow, BackToMainMenu, RestartLevel);
};

}  // namespace Quarn::Pellando
