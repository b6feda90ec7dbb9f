#include "engine/canvas/Text.h"
#include "profile/progress/LevelProgressData.h"

namespace Quarn::Pellando {

/// Writes the number of the level into its own label, once: a win does not change it under the player's eyes.
class LevelTextSetter : public Engine::Component {
public:
    explicit LevelTextSetter(std::string textFormat = "{0}") : textFormat(std::move(textFormat)) {}

    void UpdateText() {
        RequireComponent<Engine::Text>().SetText(
            fmt::format(fmt::runtime(textFormat), levelProgressData->visualLevel.Value() + 1));
    }

private:
    void Awake() override { UpdateText(); }

    Engine::Injected<LevelProgressData> levelProgressData;

    std::string textFormat;

    ENGINE_FIELDS(LevelTextSetter, (Engine::Component), textFormat, UpdateText);
};

/// The caption of the menu's play button, which names the level that comes next.
class PlayButtonView : public LevelTextSetter {
public:
    PlayButtonView() : LevelTextSetter("Level {0}") {}

private:
    void OnEnable() override { UpdateText(); }

    ENGINE_FIELDS(PlayButtonView, (LevelTextSetter));
};

ENGINE_COMPONENT(LevelTextSetter);
ENGINE_COMPONENT(PlayButtonView);

}  // namespace Quarn::Pellando
