#pragma once

#include "engine/inject/Factory.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "meta/rewards/RewardObjectsStorage.h"
#include "profile/counters/ValueAdapters.h"
#include "ui/windows/flying/FlyAnimators.h"
#include "velto/gui/windows/WindowBase.h"

namespace Engine {
class Screen;
}

namespace Quarn::Pellando {

class UiInputToggler;
class ValuesToAnimateChanger;
struct LevelSettingsConfig;

/// One showing of the queued rewards: it waits until the window in their way has gone, then flies them to their
/// counters with all input off. However it ends, its destruction included, the counters catch up and input returns.
class GameRewardsAtMenuAnimator {
public:
    using Factory = Engine::Factory<GameRewardsAtMenuAnimator>;

    ~GameRewardsAtMenuAnimator();

    /// Takes the rewards out of the queue, so that none is shown twice.
    void SetupAnimation();

    /// After the flights; at once if a level has left nothing to show.
    Engine::Event<> AnimationDone;

private:
    enum class Phase { Idle, Waiting, Flying };

    void AnimateWhen(Velto::GUI::WindowBase* window, Velto::GUI::WindowState state);
    void Animate();
    void AnimateCoins();
    void AnimateResources();
    void AnimateGameHelpers();
    /// Where the icons of a good appear; nothing if they have no place to come from.
    std::optional<Engine::Vec3> StartOf(RewardObjectsStorage::Good good, Engine::Vec3 offsetFromPlayButton) const;
    Engine::Routine Fly(MovingObjectAnimator& animator, MovingObjectAnimatorInputData input, float duration,
                        std::function<void()> onLanding = {});
    Engine::Routine FinishAfterFlights();
    void Stop();

    Engine::Injected<GameRewardsToAnimateAtMenu> gameRewardsToAnimateAtMenu;
    Engine::Injected<ValuesToAnimateChanger> valuesToAnimateChanger;
    Engine::Injected<CoinFlyAnimator> coinFlyAnimator;
    Engine::Injected<StarFlyAnimator> starFlyAnimator;
    Engine::Injected<HeartFlyAnimator> heartFlyAnimator;
    Engine::Injected<GameHelperFlyAnimator::Factory> gameHelperFlyAnimatorFactory;
    Engine::Injected<CoinIncreaser> coinIncreaser;
    Engine::Injected<StarIncrementor> starIncrementor;
    Engine::Injected<Velto::GUI::WindowsContainer> windowsContainer;
    Engine::Injected<LevelSettingsConfig> levelSettingsConfig;
    Engine::Injected<UiInputToggler> uiInputToggler;
    Engine::Injected<RewardObjectsStorage> rewardObjectsStorage;
    Engine::Injected<Engine::Screen> screen;
    Engine::Injected<Engine::RoutineScheduler> scheduler;

    GameRewardsToAnimateAtMenu rewards;
    Phase phase = Phase::Idle;
    Engine::Subscription watch;
    std::vector<std::unique_ptr<GameHelperFlyAnimator>> gameHelperFlyAnimators;
    Engine::Routines flights;
    Engine::RunningRoutine ending;
};

}  // namespace Quarn::Pellando
