/*
 * Turns the level timer's events into a label, a low-time effect and a layer of ice, for as long
 * as the view is enabled. A manual pause brings the ice in, and the next time update takes it
 * away.
 */
#include "ui/views/TimerView.h"

#include "engine/canvas/Text.h"
#include "engine/motion/Tween.h"
#include "level/timer/Timer.h"

#include <fmt/format.h>

namespace Quarn::Pellando {

ENGINE_COMPONENT(TimerView);

std::string TimerView::TimeConverter::ConvertTo_MM_SS(int timeInSeconds) {
    // 125 becomes 02:05; from 100 minutes on, the first part grows to three digits.
    return fmt::format("{0:02}:{1:02}", timeInSeconds / 60, timeInSeconds % 60);
}

void TimerView::OnEnable() {
    KeepWhileEnabled(timer->TimeUpdated.Subscribe(this, &TimerView::OnTimeUpdated));
    KeepWhileEnabled(timer->TimeUp.Subscribe([this] { lowTimeEffect->Deactivate(); }));
    KeepWhileEnabled(timer->ManuallyPaused.Subscribe(this, &TimerView::OnManuallyPaused));
}

void TimerView::OnTimeUpdated(int seconds, bool isActive) {
    timerText->SetText(TimeConverter::ConvertTo_MM_SS(seconds));
    // With a limit of 10 the effect starts at 9. An inactive update leaves it alone.
    if (isActive && seconds < remainingSecondsForEffect) {
        lowTimeEffect->Activate();
    } else if (isActive) {
        lowTimeEffect->Deactivate();
    }
    FadeIce(0);
}

void TimerView::OnManuallyPaused() {
    FadeIce(1);
    lowTimeEffect->Deactivate();
}

void TimerView::FadeIce(float alpha) {
    using Engine::CanvasGroup;
    iceFade = Run(Engine::Tweens::Property(*ice, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, fadeSpeed));
}

}  // namespace Quarn::Pellando
