#pragma once

#include "level/results/ILevelCompleteView.h"
#include "ui/windows/flying/FlyAnimators.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class SignalBus;
}

namespace Velto::GUI {
class AnimationActivator;
class HitAnimator;
}  // namespace Velto::GUI

namespace Quarn::Pellando {

class IMaxComboDecrementor;
class IPauseHandler;
class ITimeDecrementor;
class RemainedTimeRewarder;
class StandardSkeletalAnimatorUi;
struct AnimationTimeData;
struct ComboRewardStorage;
struct LevelSettingsConfig;

/// Stages the rewards of a won level, which are paid already: the final unit bursts into a star, then coins fly in
/// from the combo record and the timer.
class LevelCompleteWindow : public Velto::GUI::WindowBase, public ILevelCompleteView {
public:
    void Show() override;
    void Close() override;

    /// Starts the show. The tutorial level has no HUD, and so no coins fly in it.
    void Init(bool isTutorial, std::function<void()> onContinue) override;

    void SkipRewardAnimations();
    void Continue();
    void ShowSettingsWindow();

private:
    Engine::Routine AnimateRewards(bool isTutorial);
    Engine::Routine AnimateFinalUnit();
    Engine::Routine AnimateCoinFly(AnimationTimeData timing, int amount, Engine::Vec3 start,
                                   IValueDecrementor& decrementor);
    void ShowCoins(int amount);
    void OnAnimationsFinish();

    Engine::Injected<Engine::SignalBus> signalBus;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<RemainedTimeRewarder> remainedTimeRewarder;
    Engine::Injected<ComboRewardStorage> comboRewardStorage;
    Engine::Injected<ITimeDecrementor> timeDecrementor;
    Engine::Injected<IMaxComboDecrementor> maxComboDecrementor;
    Engine::Injected<ParticleFactory> particleFactory;
    Engine::Injected<CoinFlyAnimator> coinFlyAnimator;

    Engine::Handle<Engine::Object> continueButton;
    Engine::Handle<Engine::Object> skipButton;
    Engine::Handle<StandardSkeletalAnimatorUi> starAnimator;
    Engine::Handle<Velto::GUI::AnimationActivator> stageAnimation;  // dims the board once the final unit has left it
    Engine::Handle<Engine::Object> finalUnitPhysicalToUiAnchor;
    Engine::Handle<Engine::Text> coinRewardAmount;
    Engine::Handle<Engine::Object> coinIconAnchor;
    Engine::Handle<Engine::Object> coinRewardBlock;
    Engine::Handle<Velto::GUI::HitAnimator> coinHitAnimator;

    // Taken before the flights count their sources down.
    int comboReward = 0;
    int timeReward = 0;
    std::function<void()> onContinueFn;
    Engine::RunningRoutine rewardSequence;

    ENGINE_FIELDS(LevelCompleteWindow, (Velto::GUI::WindowBase), continueButton, skipButton, starAnimator,
                  stageAnimation, finalUnitPhysicalToUiAnchor, coinRewardAmount, coinIconAnchor, coinRewardBlock,
                  coinHitAnimator, SkipRewardAnimations, Continue, ShowSettingsWindow);
};

}  // namespace Quarn::Pellando
