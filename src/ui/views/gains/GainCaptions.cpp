/*
 * Pops a short caption beside a counter when a signal says that something was gained. Two of the
 * captions format the signal's amount and pop at once. The time bonus works in two steps: the
 * opening of the win window sets a flag, and the next update of the level timer uses it up and
 * pops. All of them end in the shared Pop, and their subscriptions are held through
 * KeepWhileEnabled.
 */
#include "ui/views/gains/GainCaptions.h"

#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/results/RemainedTimeRewarder.h"
#include "level/timer/Timer.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "ui/windows/results/LevelCompleteWindow.h"
#include "velto/gui/animation/BasicTweenAnimator.h"

#include <fmt/format.h>

#include <utility>

namespace Quarn::Pellando {

ENGINE_COMPONENT(ExtraTimeCaption);
ENGINE_COMPONENT(ReceivedLivesCaption);
ENGINE_COMPONENT(RemainedTimeRewardCaption);

void GainCaption::Pop(const std::string& caption) {
    text->SetText(caption);
    animationActivator->ForceAnimate(0);
    animationActivator->Toggle(true);
}

void ExtraTimeCaption::OnEnable() {
    // An amount of 60 reads "+60s". The handler captures this, so the subscription must not
    // outlive the caption.
    KeepWhileEnabled(signalBus->Subscribe<AddExtraTimeSignal>(
        [this](const AddExtraTimeSignal& signal) { Pop(fmt::format("+{0}s", signal.amount)); }));
}

void ReceivedLivesCaption::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<ReceiveLivesSignal>(
        [this](const ReceiveLivesSignal& signal) { Pop(fmt::format("+{0}", signal.amount)); }));
}

void RemainedTimeRewardCaption::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe(this, &RemainedTimeRewardCaption::OnWindowOpened));
    // The flag is cleared in the same step as it is read, so only the first update after the
    // window opened pops the caption. Updates during normal play find it false and do nothing.
    KeepWhileEnabled(levelTimer->TimeUpdated.Subscribe([this](int, bool) {
        if (std::exchange(isPaying, false)) {
            Pop(caption);
        }
    }));
}

void RemainedTimeRewardCaption::OnWindowOpened(const WindowOpenedSignal& signal) {
    // The signal comes for other windows too, and its window may be null, so the null test has to
    // stay ahead of GetComponent. A reward of zero or less leaves the timer where it is.
    if (!signal.openedWindow || !signal.openedWindow->GetComponent<LevelCompleteWindow>() ||
        !levelSettingsConfig->useRemainedTimeReward || remainedTimeRewarder->GetReward() <= 0) {
        return;
    }
    timer->SetParent(signal.openedWindow->GetObject(), /*keepWorldPose=*/true);
    isPaying = true;
}

}  // namespace Quarn::Pellando
