#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

class IPauseHandler;
class SettingsPanel;

/// Holds the level, and offers the settings and the ways out. Only `Resume` lets the game go on.
class PauseWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;

    void Resume();
    void Restart() { AskToLeave(true); }
    void GoToMenu() { AskToLeave(false); }
    void ShowCheatsWindow();

private:
    void AskToLeave(bool isRestart);

    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Handle<SettingsPanel> settingsPanel;

    ENGINE_FIELDS(PauseWindow, (Velto::GUI::WindowBase), settingsPanel, Resume, Restart, GoToMenu, ShowCheatsWindow);
};

}  // namespace Quarn::Pellando
