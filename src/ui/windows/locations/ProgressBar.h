#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

/// A bar that glides to its value and says it in percent.
class ProgressBar : public Engine::Component {
public:
    float Progress() const;
    void SetProgress(float value, std::function<void()> callback);
    /// The glide that `SetProgress` runs. Played elsewhere it goes on to its end after the bar has gone.
    Engine::Tween Glide(float value);
    void SetProgressImmediate(float value);

private:
    void UpdateText();

    Engine::Handle<Engine::Slider> slider;
    Engine::Handle<Engine::Text> text;
    Engine::RunningRoutine glide;

    ENGINE_FIELDS(ProgressBar, (Engine::Component), slider, text);
};

}  // namespace Quarn::Pellando
