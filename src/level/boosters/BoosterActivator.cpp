/*
 * Handles a request to use a booster. Unless the level is over, it takes one from the player's
 * stock, commits that and announces the activation; with none to take, it opens the shop window if
 * a pack is configured.
 */
#include "level/boosters/BoosterActivator.h"

#include "foundation/signals/BoosterSignals.h"
#include "foundation/signals/LevelSignals.h"
#include "level/boosters/GameHelpersShopConfig.h"
#include "level/boosters/IBoosterShopWindow.h"
#include "level/results/LevelEnd.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/GameHelpersProgressData.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

class BuyGameHelpersWindow;

void BoosterActivator::Initialize() {
    requests = signalBus->Subscribe(this, &BoosterActivator::OnTryActivateBooster);
}

void BoosterActivator::OnTryActivateBooster(const TryActivateBoosterSignal& request) {
    const GameHelper booster = request.boosterType;
    // The mask test refuses a value with bits outside `Booster`: with a mask of 0110, 0010 passes,
    // but 1000 gives 0 and is dropped.
    if (levelEnd->IsOver() || (booster & GameHelper::Booster) != booster) {
        return;
    }
    if (gameHelpersProgressData->TrySubtractValue(booster, 1)) {
        // The spending is committed before listeners hear of the activation and act on it.
        userProfileDataSaver->CommitChanges(*gameHelpersProgressData);
        signalBus->Fire(BoosterActivatedSignal{booster});
    } else if (const ShopItemConfig* pack = gameHelpersShopConfig->TryGet(booster)) {
        // The window may not come up as this interface, in which case the request ends without
        // effect.
        if (auto* shop = windowShower->ShowAs<IBoosterShopWindow>(Velto::GUI::WindowType<BuyGameHelpersWindow>,
                                                                  Velto::GUI::WindowLayer::Foreground)) {
            shop->Init(booster, *pack, /*withPause=*/true, {});
        }
    }
}

}  // namespace Quarn::Pellando
