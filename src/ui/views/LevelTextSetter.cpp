#include "engine/canvas/Text.h"
#include "profile/progress/LevelProgressData.h"

namespace Quarn::Pellando {

/// Writes the number of the level into its own label, once: a win does not change it under the player's eyes.
class LevelTextSetter : public Engine::Component {
public:
    void UpdateText() {
        RequireComponent<Engine::Text>().SetText(
            fmt::format(fmt::runtime(textFormat), levelProgressData->visualLevel.Value() + 1));
    }

private:
    void Awake() override { UpdateText(); }

    Engine::Injected<LevelProgressData> levelProgressData;

    std::string textFormat = "{0}";

    ENGINE_FIELDS(LevelTextSetter, (Engine::Component), textFormat, UpdateText);
};

ENGINE_COMPONENT(LevelTextSetter);

}  // namespace Quarn::Pellando
