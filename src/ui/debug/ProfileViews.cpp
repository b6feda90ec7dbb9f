#include "engine/canvas/Text.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/progress/LevelProgressData.h"

namespace Quarn::Pellando {

/// Shows the id under which the backend knows the player.
class DebugProfileView : public Engine::Component {
    void OnEnable() override { profileIdText->SetText("User ID: " + userServerProfileData->UserID()); }

    Engine::Injected<UserServerProfileData> userServerProfileData;
    Engine::Handle<Engine::Text> profileIdText;

    ENGINE_FIELDS(DebugProfileView, (Engine::Component), profileIdText);
};
ENGINE_COMPONENT(DebugProfileView);

/// Shows the index of the level that is played, which repeats where the player's level number goes on.
class CurrentLevelView : public Engine::Component {
    void OnEnable() override {
        KeepWhileEnabled(levelProgressData->currentLevel.AddListener([this](int, int to) { Show(to); }));
        Show(levelProgressData->currentLevel);
    }

    void Show(int level) { currentLevelText->SetText(fmt::format("LEVEL {0}", level)); }

    Engine::Injected<LevelProgressData> levelProgressData;
    Engine::Handle<Engine::Text> currentLevelText;

    ENGINE_FIELDS(CurrentLevelView, (Engine::Component), currentLevelText);
};
ENGINE_COMPONENT(CurrentLevelView);

}  // namespace Quarn::Pellando
