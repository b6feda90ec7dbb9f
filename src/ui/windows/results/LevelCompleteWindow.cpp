/*
 * Plays the reward show of a won level and ends with the full coin total on screen. Init() takes
 * the reward amounts and runs AnimateRewards(), which bursts the final unit, shows the fixed coins
 * and, outside the tutorial and with a HUD open, flies in the combo and time coins.
 * SkipRewardAnimations() stops that sequence and jumps to its end. Both ways meet in
 * OnAnimationsFinish(), which swaps the skip button for the continue button.
 */
#include "ui/windows/results/LevelCompleteWindow.h"

#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/combo/ComboRewarder.h"
#include "level/presentation/effects/ParticleContainer.h"
#include "level/presentation/effects/ParticleFactory.h"
#include "level/presentation/skeletal/SkeletalAnimatorUi.h"
#include "level/results/RemainedTimeRewarder.h"
#include "simulation/finalunit/LevelSettingsConfig.h"
#include "ui/windows/flying/MovingObjectsWindow.h"
#include "ui/windows/level/CoreGameHUD.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "velto/gui/animation/BasicTweenAnimator.h"
#include "velto/gui/animation/HitAnimator.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowsContainer.h"

namespace Quarn::Pellando {

namespace {

constexpr float FinalUnitShare = 0.5f;   // of its flight, after which it bursts
constexpr float RestAfterFlight = 0.3f;  // seconds

}  // namespace

ENGINE_COMPONENT(LevelCompleteWindow);

void LevelCompleteWindow::Show() {
    WindowBase::Show();
    signalBus->Fire(OnWindowShowSignal{"level_complete", "trigger"});
}

void LevelCompleteWindow::Close() {
    WindowBase::Close();
    pauseHandler->Resume();
}

// A tutorial gets a combo reward of 0, so the countdown loop in OnAnimationsFinish() makes no step
// for it.
void LevelCompleteWindow::Init(bool isTutorial, std::function<void()> onContinue) {
    onContinueFn = std::move(onContinue);
    comboReward = isTutorial ? 0 : comboRewardStorage->reward;
    timeReward = levelSettingsConfig->useRemainedTimeReward ? remainedTimeRewarder->GetReward() : 0;
    rewardSequence = Run(AnimateRewards(isTutorial));
}

Engine::Routine LevelCompleteWindow::AnimateRewards(bool isTutorial) {
    const LevelSettingsConfig& settings = *levelSettingsConfig;
    co_await AnimateFinalUnit();
    ShowCoins(settings.fixedCoinReward);

    const auto* hud = windowsContainer->TryGetWindow<CoreGameHUD>();
    if (hud && !isTutorial) {
        // The combo flight is started but not awaited here, so the timer flight runs beside it. If
        // they take 1.5 and 2 seconds, both are over after 2, not 3.5.
        const Engine::RunningRoutine comboFlight =
            Run(AnimateCoinFly(settings.comboAnimationTimeData, comboReward,
                               hud->MaxComboPanel().GetObject().Position(), *maxComboDecrementor));
        if (settings.useRemainedTimeReward) {
            co_await AnimateCoinFly(settings.remainedTimeAnimationTimeData, timeReward,
                                    hud->Timer().GetObject().Position(), *timeDecrementor);
        }
        co_await comboFlight.Finished();
    }
    OnAnimationsFinish();
}

Engine::Routine LevelCompleteWindow::AnimateFinalUnit() {
    signalBus->Fire<FinalUnitStartMoveSignal>();
    co_await Engine::Seconds(levelSettingsConfig->finalUnitAnimationDuration * FinalUnitShare);
    signalBus->Fire<FinalUnitDestroySignal>();

    stageAnimation->Toggle(true);
    ParticleContainer& explosion = particleFactory->Create(ParticleType::StarsExplosion);
    explosion.InitAndPlay(*finalUnitPhysicalToUiAnchor);
    // Shared with the callback, because a skip can end this routine while the star is still
    // appearing.
    const auto hasAppeared = std::make_shared<bool>(false);
    starAnimator->Appear([this, hasAppeared] {
        starAnimator->Idle();
        *hasAppeared = true;
    });
    co_await Engine::Seconds(explosion.GetTimeToPlay());
    co_await Engine::Until([&] { return *hasAppeared; });
}

// The timing is copied into the routine, but the decrementor is a reference and must outlive the
// flight. The caller reads the start position before the delay; the end position is read after it.
Engine::Routine LevelCompleteWindow::AnimateCoinFly(AnimationTimeData timing, int amount, Engine::Vec3 start,
                                                    IValueDecrementor& decrementor) {
    co_await Engine::Seconds(timing.delayBeforeAnimation);
    MovingObjectAnimatorInputData input{.amount = amount,
                                        .startPosition = start,
                                        .endPosition = coinIconAnchor->Position(),
                                        .totalCountText = coinRewardAmount,
                                        .valueDecrementor = &decrementor};
    input.FitInto(timing.duration);
    const Engine::RunningRoutine launches =
        Run(coinFlyAnimator->ShowAndCollectCoins(input, Guard([this] { coinHitAnimator->Animate(); })));
    // Waits by the clock, not for the coins: with a delay of 0.5 and a duration of 1, the whole
    // flight takes 0.5 + 1 + 0.3 = 1.8 seconds.
    co_await Engine::Seconds(timing.duration + RestAfterFlight);
}

void LevelCompleteWindow::SkipRewardAnimations() {
    // Stopped first, or the sequence could go on and reach OnAnimationsFinish() a second time.
    rewardSequence.Stop();
    signalBus->Fire<FinalUnitDestroySignal>();
    stageAnimation->Toggle(true);
    starAnimator->Idle();
    OnAnimationsFinish();
}

void LevelCompleteWindow::OnAnimationsFinish() {
    // A coin that landed from now on would be counted twice.
    if (auto* flying = windowsContainer->TryGetWindow<MovingObjectsWindow>()) {
        flying->Clear();
    }
    // A skip leaves the combo record part counted; it is paid in the total now, so it empties at once.
    for (int step = 0; step < comboReward; ++step) {
        maxComboDecrementor->Decrement();
    }
    // Sets the total outright, over whatever the landed coins had counted: fixed 50, combo 12 and
    // time 8 show 70, however far the flights got.
    ShowCoins(levelSettingsConfig->fixedCoinReward + comboReward + timeReward);
    skipButton->SetActive(false);
    continueButton->SetActive(true);
}

void LevelCompleteWindow::ShowCoins(int amount) {
    coinRewardAmount->SetText(std::to_string(amount));
    coinRewardBlock->SetActive(true);
    coinHitAnimator->Animate();
}

void LevelCompleteWindow::ShowSettingsWindow() {
    windowShower->Show<SettingsWindow>(
        Velto::GUI::WindowLayer::Foreground);  // a lower layer would lie under this window
    signalBus->Fire(OnWindowShowSignal{"preference", "press"});
}

void LevelCompleteWindow::Continue() {
    if (onContinueFn) {
        // Runs while the window is still open and before Close() resumes the game.
        onContinueFn();
    }
    Close();
}

}  // namespace Quarn::Pellando
