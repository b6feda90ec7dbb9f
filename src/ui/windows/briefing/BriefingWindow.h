/*
 * Declares the window from which a level is started or restarted, with the services and scene
 * parts it draws on.
 */
#pragma once

#include "foundation/economy/GameHelper.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class CanPlayChecker;
class IPauseHandler;
class LevelProgressData;
class MenuChecker;
class PreboosterChoice;
class StreakVictoryHandler;

/// Offers a level: its number, the victory streak and the choice of pre-boosters.
class BriefingWindow : public Velto::GUI::WindowBase {
public:
    void Show() override;

    // May return before the level starts: the rest runs once the life check lets it.
    void Play();
    void SelectPrebooster(GameHelper type);
    void ShowStreakVictoryInfoWindow();

private:
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<MenuChecker> menuChecker;
    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Injected<CanPlayChecker> canPlayChecker;

    Engine::Handle<Engine::Text> levelText;
    // {0} is the level number as players count it, from 1.
    std::string levelTextFormat = "Level {0}";
    // Active only in the menu; Show decides it anew each time.
    Engine::Handle<Engine::Object> cancelButton;
    Engine::Handle<StreakVictoryHandler> streakVictory;
    // Takes each selection, and gives Play the announcer that is run when the level starts.
    Engine::Handle<PreboosterChoice> preboosterChoice;

    ENGINE_FIELDS(BriefingWindow, (Velto::GUI::WindowBase), levelText, levelTextFormat, cancelButton, streakVictory,
                  preboosterChoice, Play, ShowStreakVictoryInfoWindow);
};

}  // namespace Quarn::Pellando
