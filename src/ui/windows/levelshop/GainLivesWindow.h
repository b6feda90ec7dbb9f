/*
 * Declares an offer of lives that can be opened through ILivesOfferWindow without knowing this
 * class. It builds on CoinPurchaseWindow for payment and the bank, and adds its own Close, whose
 * effect depends on whether lives were received.
 */
#pragma once

#include "level/loop/ILivesOfferWindow.h"
#include "ui/windows/levelshop/CoinPurchaseWindow.h"

#include <optional>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class LivesChanger;
class MenuChecker;
struct IconsByCurrencyTypeConfig;
struct LivesConfig;

/// Offers a full set of lives for coins, or one for an ad. Leaving it empty-handed in a level gives the level up.
class GainLivesWindow : public CoinPurchaseWindow, public ILivesOfferWindow {
public:
    // To be called after each showing: it sets the title, the buy block and the callback, and the
    // callback given replaces the earlier one.
    void Init(bool showBuyOption, bool useNoMoreLivesTitle, std::function<void()> onBoughtLives = {}) override;
    void BuyHealth();
    void GetRewardedHealth();
    // Overridden so that every ordinary closing checks for lives received; the trip to the bank
    // bypasses it on purpose.
    void Close() override;

private:
    void Awake() override;
    // `paid` is empty for a rewarded life, and otherwise the price that the signal carries.
    void ReceiveLives(int amount, std::optional<Price> paid);

    Engine::Injected<LivesConfig> livesConfig;
    Engine::Injected<IconsByCurrencyTypeConfig> iconsByCurrencyTypeConfig;
    Engine::Injected<MenuChecker> menuChecker;
    Engine::Injected<LivesChanger> livesChanger;
    Engine::Handle<Engine::Object> buyBlock;
    Engine::Handle<Engine::Text> title;
    Engine::Handle<Engine::Text> buyCount;
    Engine::Handle<Engine::Text> price;
    // May be unset; Awake checks it before use.
    Engine::Handle<Engine::Text> amountAsRewardFromAdText;
    Engine::Handle<Engine::Image> priceCurrencyIcon;
    Engine::Handle<Engine::Object> coinsCounter;  // the menu has counters of its own
    Engine::Handle<Engine::Object> livesCounter;
    std::string noLivesLeftText = "No lives left!";
    std::string onLivesText = "More lives!";
    // Runs after lives are received by purchase or by reward, and is handed on to the window
    // reopened after the bank.
    std::function<void()> onGetLives;
    // Set once by ReceiveLives and not cleared again, so it holds for the rest of this object's
    // life.
    bool hasGetLives = false;
    // Remembered only to give the reopened window the same title.
    bool hasNoMoreLivesTitle = false;

    ENGINE_FIELDS(GainLivesWindow, (CoinPurchaseWindow), buyBlock, title, buyCount, price, amountAsRewardFromAdText,
                  priceCurrencyIcon, coinsCounter, livesCounter, noLivesLeftText, onLivesText, BuyHealth,
                  GetRewardedHealth);
};

}  // namespace Quarn::Pellando
