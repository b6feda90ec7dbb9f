/*
 * Sells lives or grants one as a reward, and decides on closing whether the level can go on. Awake
 * fills in what comes from the configuration, while Init sets what differs from one showing to the
 * next. Both ways of getting lives meet in ReceiveLives, which marks the success, reports it,
 * calls back and closes. Close reads that mark, so the order inside ReceiveLives matters.
 */
#include "ui/windows/levelshop/GainLivesWindow.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/inject/SignalBus.h"
#include "foundation/economy/InAppItemId.h"
#include "foundation/signals/EconomySignals.h"
#include "foundation/signals/LevelSignals.h"
#include "level/loop/MenuChecker.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/lives/LivesChanger.h"
#include "profile/lives/LivesConfig.h"
#include "ui/views/IconsByCurrencyTypeConfig.h"
#include "velto/gui/windows/WindowShower.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(GainLivesWindow);

void GainLivesWindow::Awake() {
    buyCount->SetText(std::to_string(livesConfig->maxValue));
    price->SetText(std::to_string(livesConfig->buyPrice.amount));
    priceCurrencyIcon->SetSprite(iconsByCurrencyTypeConfig->Get(livesConfig->buyPrice.currencyType));
    // This label may be absent from a window, unlike the other texts, which are used unchecked.
    if (amountAsRewardFromAdText) {
        amountAsRewardFromAdText->SetText(std::to_string(livesConfig->amountAsRewardFromAd));
    }
    coinsCounter->SetActive(!menuChecker->InMenu());
    livesCounter->SetActive(!menuChecker->InMenu());
}

void GainLivesWindow::Init(bool showBuyOption, bool useNoMoreLivesTitle, std::function<void()> onBoughtLives) {
    onGetLives = std::move(onBoughtLives);
    hasNoMoreLivesTitle = useNoMoreLivesTitle;
    buyBlock->SetActive(showBuyOption);
    title->SetText(useNoMoreLivesTitle ? noLivesLeftText : onLivesText);
}

void GainLivesWindow::BuyHealth() {
    if (!TryPay(livesConfig->buyPrice, InAppItemId::LIFE)) {
        // Holds copies of the title choice and the callback, because this window is gone when the
        // bank closes. The buy option is always on in the new one, since the player came from a
        // purchase.
        LeaveForBank([&shower = *windowShower, noMoreLives = hasNoMoreLivesTitle, onLives = onGetLives] {
            if (auto* window = shower.Show<GainLivesWindow>(Velto::GUI::WindowLayer::Foreground)) {
                window->Init(/*showBuyOption=*/true, noMoreLives, onLives);
            }
        });
        return;
    }
    // Adding the lives and committing the spent coins are put in one StoreTogether, so that the
    // payment and what it bought are stored as a unit.
    userProfileDataSaver->StoreTogether([this] {
        livesChanger->Add(livesConfig->maxValue);
        userProfileDataSaver->CommitChanges(*currencyProgressData);
    });
    ReceiveLives(livesConfig->maxValue, livesConfig->buyPrice);
}

void GainLivesWindow::GetRewardedHealth() {
    livesChanger->Add(1);
    ReceiveLives(1, std::nullopt);
}

void GainLivesWindow::ReceiveLives(int amount, std::optional<Price> paid) {
    // Must be set before Close, which would otherwise treat the player as empty-handed and fire
    // GoToMetaSignal.
    hasGetLives = true;
    signalBus->Fire(ReceiveLivesSignal{amount, paid});
    // The callback is optional, and runs while the window is still open.
    if (onGetLives) {
        onGetLives();
    }
    Close();
}

void GainLivesWindow::Close() {
    // Three cases: lives received, just close; none received in the menu, just close; none
    // received in a level, head for the menu first. Leaving for the bank doesn't come through
    // here.
    if (!hasGetLives && !menuChecker->InMenu()) {
        signalBus->Fire<GoToMetaSignal>();
    }
    WindowBase::Close();
}

}  // namespace Quarn::Pellando
