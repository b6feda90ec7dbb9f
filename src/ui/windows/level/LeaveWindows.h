#pragma once

#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class ExtendedSoundPlayer;
class IPauseHandler;
class LevelEnd;
class LevelProgressData;
class TextSetter;

/// Base of the windows that ask before an attempt is given up. The game stays paused behind them.
class LeaveWindowBase : public Velto::GUI::WindowBase {
public:
    /// Back to the pause window.
    void Cancel();

protected:
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<LevelEnd> levelEnd;

    ENGINE_FIELDS(LeaveWindowBase, (Velto::GUI::WindowBase), Cancel);
};

/// Warns of the life at stake and then, if there is one, of the victory streak.
class LossWarningWindow : public LeaveWindowBase {
protected:
    /// False when the press has only brought up the second warning.
    bool TryConfirm();

private:
    Engine::Injected<LevelProgressData> levelProgressData;

    Engine::Handle<Engine::Object> streakVictoryWarning;
    Engine::Handle<Engine::Object> healthLoseWarning;

    bool streakVictoryWarningShowed = false;

    ENGINE_FIELDS(LossWarningWindow, (LeaveWindowBase), streakVictoryWarning, healthLoseWarning);
};

/// Confirms the pause window's restart, or its way to the menu.
class GameplayLeaveWindow : public LossWarningWindow {
public:
    void Init(bool restart);
    void Show() override;
    void GoToMenu();

private:
    Engine::Injected<ExtendedSoundPlayer> sounds{"Multiple"};

    Engine::Handle<TextSetter> textSetter;  // first the texts of a restart, then those of leaving

    bool isRestart = false;

    ENGINE_FIELDS(GameplayLeaveWindow, (LossWarningWindow), textSetter, GoToMenu);
};

/// Confirms a restart on its own: it pauses the game and resumes it.
class GameplayRestartWindow : public LossWarningWindow {
public:
    void Show() override;
    void Restart();

private:
    Engine::Injected<IPauseHandler> pauseHandler;

    ENGINE_FIELDS(GameplayRestartWindow, (LossWarningWindow), Restart);
};

/// Confirms leaving with a warning of the victory streak alone.
class StreakVictoryLeaveWindow : public LeaveWindowBase {
public:
    void GoToMenu();

    ENGINE_FIELDS(StreakVictoryLeaveWindow, (LeaveWindowBase), GoToMenu);
};

}  // namespace Quarn::Pellando
