/*
 * Gives each arrival at the menu a fresh animator and triggers the offers once its rewards have
 * been shown.
 */
#include "ui/windows/flying/MenuRewardsShow.h"

#include "meta/offers/OfferShower.h"

namespace Quarn::Pellando {

void MenuRewardsShow::Begin() {
    rewardsAnimator = rewardsAnimatorFactory->Create();
    // Subscribed before the setup, which can raise the event at once when there is nothing to
    // show.
    rewardsShown = rewardsAnimator->AnimationDone.Subscribe([this] { offerShower->TriggerOffers(); });
    rewardsAnimator->SetupAnimation();
}

void MenuRewardsShow::End() {
    rewardsAnimator.reset();
}

}  // namespace Quarn::Pellando
