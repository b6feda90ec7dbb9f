#pragma once

#include "foundation/economy/GameHelper.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Quarn::Pellando {

class CanPlayChecker;
class ExtendedSoundPlayer;
class IPauseHandler;
class LevelEnd;
class PreboosterChoice;

/// Holds a lost level until the player tries again, with pre-boosters or without, or goes back to the menu.
class LevelFailWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;
    void Close() override;

    void SelectPrebooster(GameHelper type);
    void TryRestartLevel();
    void GoToMenu();

private:
    /// What restarts the level with the present choice. It may be called after the window has gone.
    std::function<void()> Restarter() const;

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<CanPlayChecker> canPlayChecker;
    Engine::Injected<LevelEnd> levelEnd;
    Engine::Injected<ExtendedSoundPlayer> sounds{"Multiple"};
    Engine::Handle<PreboosterChoice> preboosterChoice;

    ENGINE_FIELDS(LevelFailWindow, (Velto::GUI::WindowBase), preboosterChoice, TryRestartLevel, GoToMenu);
};

}  // namespace Quarn::Pellando
