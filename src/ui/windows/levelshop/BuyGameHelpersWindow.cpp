/*
 * Shows one pack for sale and carries the purchase through: payment, goods, commit, signal,
 * closing and finally the caller's callback. Init must run before a purchase, since it stores what
 * BuyShopItem sells. When the money falls short the window gives way to the bank and is opened
 * anew with the same offer afterwards.
 */
#include "ui/windows/levelshop/BuyGameHelpersWindow.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/economy/InAppItemId.h"
#include "foundation/runtime/IPauseHandler.h"
#include "foundation/signals/EconomySignals.h"
#include "level/loop/MenuChecker.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/GameHelpersProgressData.h"
#include "ui/views/IconsByCurrencyTypeConfig.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(BuyGameHelpersWindow);

void BuyGameHelpersWindow::Init(GameHelper type, const ShopItemConfig& config, bool withPause,
                                std::function<void()> onBought) {
    // Kept as copies, because both the purchase and the reopening after the bank need them long
    // after this call.
    shopItemType = type;
    shopItemConfig = config;
    pauses = withPause;
    buyCallback = std::move(onBought);

    shopItemName->SetText(config.name);
    shopItemDescription->SetText(config.description);
    shopItemIcon->SetSprite(config.icon);
    // A pack of 3 reads "x3".
    buyCount->SetText(BuyCountPrefix + std::to_string(config.buyCount));
    priceText->SetText(std::to_string(config.price.amount));
    currencyIcon->SetSprite(iconsByCurrencyTypeConfig->Get(config.price.currencyType));
    coins->SetActive(!menuChecker->InMenu());
    if (pauses) {
        pauseHandler->Pause();
    }
}

void BuyGameHelpersWindow::BuyShopItem() {
    if (!TryPay(shopItemConfig.price, InAppItemId::GameHelperIdByType.at(shopItemType))) {
        // Captures copies and not `this`, as the window is closed by the time the bank is. Only
        // the shower is held by reference, so it has to outlive the bank.
        LeaveForBank([&shower = *windowShower, type = shopItemType, config = shopItemConfig, withPause = pauses,
                      onBought = buyCallback] {
            if (auto* window = shower.Show<BuyGameHelpersWindow>(Velto::GUI::WindowLayer::Foreground)) {
                // Leaving for the bank skips CloseWrapper and so its Resume; a game paused by this
                // window is still held when Init asks for the pause again.
                window->Init(type, config, withPause, onBought);
            }
        });
        return;
    }
    gameHelpersProgressData->AddValue(shopItemType, shopItemConfig.buyCount);
    // The goods are added first, so that the spent currency and the helpers go into one commit.
    userProfileDataSaver->CommitChanges(*currencyProgressData, *gameHelpersProgressData);
    signalBus->Fire(GameHelperBuySignal{shopItemType, shopItemConfig.buyCount, shopItemConfig.price});
    CloseWrapper();
    if (buyCallback) {
        buyCallback();
    }
}

// Closing by another way than this would leave a game that Init has paused without its Resume.
void BuyGameHelpersWindow::CloseWrapper() {
    if (pauses) {
        pauseHandler->Resume();
    }
    Close();
}

}  // namespace Quarn::Pellando
