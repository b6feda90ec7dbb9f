/*
 * Views around the ComboBridge, which they listen to while enabled. A new combo restarts the
 * countdown and is looked up among the streaks; a match goes back to the bridge, whose streak
 * event drives the popup. When time runs out the timer asks the bridge to break the combo.
 */
#include "ui/views/combo/ComboViews.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "foundation/signals/WindowSignals.h"
#include "level/combo/ComboConfig.h"
#include "ui/windows/results/LevelCompleteWindow.h"
#include "velto/gui/animation/BasicTweenAnimator.h"

#include <fmt/format.h>

namespace Quarn::Pellando {

namespace {

// Goes back to 0 first, so that an animation that has already been played can play again.
void Replay(Velto::GUI::AnimationActivator& animation) {
    animation.ForceAnimate(0);
    animation.Toggle(true);
}

}  // namespace

ENGINE_COMPONENT(ComboTimer);
ENGINE_COMPONENT(ComboStreakDetector);
ENGINE_COMPONENT(ComboPopupMessage);
ENGINE_COMPONENT(ComboRewarderView);

void ComboTimer::Awake() {
    // Starts the view off with x0, an empty bar and no countdown.
    OnComboChanged(0);
    // For good: the dispatcher would lose a stop that comes in the same frame as a start, as the winning merge's does.
    updater->Register(*this);
}

void ComboTimer::OnEnable() {
    KeepWhileEnabled(comboBridge->OnComboChanged.Subscribe(this, &ComboTimer::OnComboChanged));
    KeepWhileEnabled(comboBridge->OnStopTimer.Subscribe([this] { isCounting = false; }));
    KeepWhileEnabled(signalBus->Subscribe<LevelRestartSignal>([this] { comboBridge->BreakCombo(); }));
}

void ComboTimer::OnComboChanged(int amount) {
    isCounting = amount > 0;
    comboAmountText->SetText(fmt::format("x{0}", amount));
    fill->SetValue(isCounting ? 1 : 0);
    if (isCounting) {
        // Both get the full time, so the bar's ratio starts at 1. DurationOf is asked for amounts
        // above 0 only.
        comboDuration = currentDuration = comboConfig->DurationOf(amount);
        Replay(*animationActivator);
    }
}

void ComboTimer::UpdateManually(float deltaTime) {
    // The registration outlasts a disabling, so calls can come while the view is off; the second
    // test ignores them.
    if (!isCounting || !IsActiveAndEnabled()) {
        return;
    }
    // With 0.5 of 2 seconds left, a frame of 0.1 leaves 0.4 and a fill of 0.2. A frame that takes
    // exactly the rest empties the bar, and the break waits for the next one.
    if (deltaTime > currentDuration) {
        comboBridge->BreakCombo();
    } else {
        currentDuration -= deltaTime;
        fill->SetValue(currentDuration / comboDuration);
    }
}

void ComboStreakDetector::OnEnable() {
    KeepWhileEnabled(comboBridge->OnComboChanged.Subscribe(this, &ComboStreakDetector::OnComboChanged));
}

void ComboStreakDetector::OnComboChanged(int combo) {
    if (const ComboStreak* streak = comboConfig->FindStreak(combo)) {
        comboBridge->ActivateComboStreak(*streak);
    }
}

void ComboPopupMessage::OnEnable() {
    KeepWhileEnabled(comboBridge->OnComboStreakReached.Subscribe(this, &ComboPopupMessage::OnComboStreakReached));
}

void ComboPopupMessage::OnComboStreakReached(const ComboStreak& streak) {
    const auto& streaks = comboConfig->comboStreaks;
    // Compares addresses, not contents, so the streak must be the config's own element; a copy
    // would be neither first nor last.
    const bool isFirst = &streak == &streaks.front().second;
    // Stores whether this streak is the last one and returns the same answer for the streak before
    // it. For A, B, C, C the second C finds true and stays silent, while an A after it is shown
    // because it is the first.
    const bool followsLast = std::exchange(lastComboStreakReached, &streak == &streaks.back().second);
    if (isFirst || !followsLast) {
        Replay(*appearanceAnimationActivator);
        displayText->SetText(streak.text);
        signalBus->Fire(ShowComboStreakTextSignal{streak.text});
    }
}

void ComboRewarderView::OnEnable() {
    KeepWhileEnabled(comboBridge->OnMaxComboChanged.Subscribe(this, &ComboRewarderView::ShowMaxCombo));
    // Before the lift a restart just shows 0; after it, the object is hidden as well.
    KeepWhileEnabled(signalBus->Subscribe<LevelRestartSignal>([this] { ShowMaxCombo(0); }));
    KeepWhileEnabled(signalBus->Subscribe(this, &ComboRewarderView::OnWindowOpened));
}

void ComboRewarderView::ShowMaxCombo(int maxCombo) {
    maxMergeText->SetText(fmt::format("x {0} MAX", maxCombo));
    if (isLifted && maxCombo == 0) {
        GetObject().SetActive(false);  // all turned into coins: an empty record would shine over the win
    }
}

void ComboRewarderView::OnWindowOpened(const WindowOpenedSignal& signal) {
    // Above the window's dimmer, where it can be seen turning into coins.
    if (signal.openedWindow && signal.openedWindow->GetComponent<LevelCompleteWindow>()) {
        GetObject().SetParent(signal.openedWindow->GetObject(), /*keepWorldPose=*/true);
        // Not cleared again in this class, so from here on a maximum of 0 hides the view.
        isLifted = true;
    }
}

}  // namespace Quarn::Pellando
