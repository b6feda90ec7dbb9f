/*
 * Moves a slider to its target over one second and keeps the percent label in step, since the
 * glide sets each value through SetProgressImmediate.
 */
#include "ui/windows/locations/ProgressBar.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarn::Pellando {

ENGINE_COMPONENT(ProgressBar);

float ProgressBar::Progress() const {
    return slider->Value();
}

void ProgressBar::SetProgress(float value, std::function<void()> callback) {
    glide = Run(Glide(value).OnComplete(std::move(callback)));
}

Engine::Tween ProgressBar::Glide(float value) {
    constexpr float Duration = 1;  // seconds
    return Engine::Tweens::Property(*this, &ProgressBar::Progress, &ProgressBar::SetProgressImmediate, value, Duration)
        .Eased(Engine::Ease::Linear)
        .Unscaled();
}

void ProgressBar::SetProgressImmediate(float value) {
    slider->SetValue(value);
    UpdateText();
}

void ProgressBar::UpdateText() {
    // Rounds to the nearest whole percent: 0.456 reads 46%, and 0.996 already reads 100%.
    text->SetText(fmt::format("{}%", std::lround(Progress() * 100)));
}

}  // namespace Quarn::Pellando
