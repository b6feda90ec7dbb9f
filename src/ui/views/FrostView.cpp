/*
 * Moves the frost's alpha towards 1 while the timer is frozen and back towards 0 afterwards; a
 * full fade takes fadeDuration seconds of unscaled time.
 */
#include "ui/views/FrostView.h"

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Clock.h"
#include "level/timer/Timer.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(FrostView);

void FrostView::Update() {
    const float step = Engine::UnscaledDeltaTime() / fadeDuration;
    const float alpha = std::clamp(frost->Alpha() + (timer->IsFreeze() ? step : -step), 0.0f, 1.0f);
    frost->SetAlpha(alpha);
    frost->SetActive(alpha > 0);
}

}  // namespace Quarn::Pellando
