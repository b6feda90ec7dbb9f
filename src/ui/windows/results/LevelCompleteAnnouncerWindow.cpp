/*
 * Announces a win by signal when shown, and plays its caption as one routine: delay, appear, hold,
 * disappear. Show() does not start the routine; the caller runs it.
 */
#include "ui/windows/results/LevelCompleteAnnouncerWindow.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "level/results/LevelCompleteTextSkeletalAnimator.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(LevelCompleteAnnouncerWindow);

void LevelCompleteAnnouncerWindow::Show() {
    WindowBase::Show();
    signalBus->Fire(LevelCompleteAnnounceSignal{});
}

Engine::Routine LevelCompleteAnnouncerWindow::ShowTextAnimationAfterDelay(float delay, float showTime) {
    // The caller runs this, so the routine and the caption may each outlive the other.
    const auto caption = captionAnimator;
    const auto finished = std::make_shared<int>(0);
    // Appear brings the count to 1 and Disappear to 2, so each must call back exactly once or the
    // routine waits forever.
    const std::function<void()> count = [finished] { ++*finished; };

    co_await Engine::RealSeconds(delay);
    caption->Appear(count);
    co_await Engine::Until([&] { return *finished == 1; });
    co_await Engine::RealSeconds(showTime);
    caption->Disappear(count);
    co_await Engine::Until([&] { return *finished == 2; });
}

}  // namespace Quarn::Pellando
