#pragma once

#include "engine/canvas/RectTransform.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class LevelProgressData;

/// The briefing's streak panel, which is there once the streak is unlocked.
class StreakVictoryHandler : public Engine::Component {
public:
    void SetStreakVictoryProgressBar();

private:
    void OnEnable() override;

    Engine::Injected<LevelProgressData> levelProgressData;

    Engine::Handle<Engine::Slider> streakVictoryProgressBar;
    Engine::Handle<Engine::Object> streakVictoryWindow;
    Engine::Handle<Engine::Text> progressText;

    ENGINE_FIELDS(StreakVictoryHandler, (Engine::Component), streakVictoryProgressBar, streakVictoryWindow,
                  progressText);
};

/// Puts a marker on the step of the streak that the player has reached, or hides it.
class PlayerProgressMarkerPositionSetter : public Engine::Component {
    void OnEnable() override;

    Engine::Injected<LevelProgressData> levelProgressData;

    Engine::Handle<Engine::Object> marker;
    Engine::Handle<Engine::Object> oneVictory;
    Engine::Handle<Engine::Object> twoVictory;
    Engine::Handle<Engine::Object> threeVictory;

    ENGINE_FIELDS(PlayerProgressMarkerPositionSetter, (Engine::Component), marker, oneVictory, twoVictory,
                  threeVictory);
};

}  // namespace Quarn::Pellando
