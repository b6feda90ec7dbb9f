#pragma once

#include "level/loop/IMenuRewardsShow.h"
#include "ui/windows/flying/GameRewardsAtMenuAnimator.h"

namespace Quarn::Pellando {

class OfferShower;

/// Shows the rewards at the menu with an animator of its own for each arrival.
class MenuRewardsShow : public IMenuRewardsShow {
public:
    void Begin() override;
    void End() override;

private:
    Engine::Injected<GameRewardsAtMenuAnimator::Factory> rewardsAnimatorFactory;
    Engine::Injected<OfferShower> offerShower;
    std::unique_ptr<GameRewardsAtMenuAnimator> rewardsAnimator;
    Engine::Subscription rewardsShown;
};

}  // namespace Quarn::Pellando
