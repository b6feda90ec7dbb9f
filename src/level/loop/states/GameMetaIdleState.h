#pragma once

#include "level/loop/states/GameState.h"
#include "level/rewards/GameRewardsAtMenuAnimator.h"

namespace Velto::GUI {
class WindowShower;
}

namespace Quarn::Pellando {

class IPauseHandler;
class OfferShower;
class UpdateAvailabilityReactor;

/// The menu. On arrival the rewards fly to their counters, and then the offers have their turn.
class GameMetaIdleState : public GameState {
public:
    using GameState::GameState;

    void Enter() override;
    void Exit() override;

private:
    Engine::Injected<Velto::GUI::WindowShower> windowShower;
    Engine::Injected<UpdateAvailabilityReactor> updateAvailabilityReactor;
    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<OfferShower> offerShower;
    Engine::Injected<GameRewardsAtMenuAnimator::Factory> rewardsAnimatorFactory;
    std::unique_ptr<GameRewardsAtMenuAnimator> rewardsAnimator;
    Engine::Subscription rewardsShown;
};

}  // namespace Quarn::Pellando
