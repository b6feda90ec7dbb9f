#pragma once

#include "level/boosters/GameHelpersShopConfig.h"
#include "level/boosters/IBoosterShopWindow.h"
#include "ui/windows/levelshop/CoinPurchaseWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Quarn::Pellando {

class GameHelpersProgressData;
class IPauseHandler;
class MenuChecker;
struct IconsByCurrencyTypeConfig;

/// Sells a pack of the booster or pre-booster that the player has run out of.
class BuyGameHelpersWindow : public CoinPurchaseWindow, public IBoosterShopWindow {
public:
    /// `onBought` runs after a purchase, once this window has begun to close.
    void Init(GameHelper type, const ShopItemConfig& config, bool withPause,
              std::function<void()> onBought = {}) override;
    void BuyShopItem();
    void CloseWrapper();

private:
    static constexpr const char* BuyCountPrefix = "x";

    Engine::Injected<IPauseHandler> pauseHandler;
    Engine::Injected<IconsByCurrencyTypeConfig> iconsByCurrencyTypeConfig;
    Engine::Injected<GameHelpersProgressData> gameHelpersProgressData;
    Engine::Injected<MenuChecker> menuChecker;
    Engine::Handle<Engine::Text> shopItemName;
    Engine::Handle<Engine::Text> shopItemDescription;
    Engine::Handle<Engine::Text> buyCount;
    Engine::Handle<Engine::Text> priceText;
    Engine::Handle<Engine::Image> currencyIcon;
    Engine::Handle<Engine::Image> shopItemIcon;
    Engine::Handle<Engine::Object> coins;  // the menu has a counter of its own
    ShopItemConfig shopItemConfig;
    GameHelper shopItemType = GameHelper::None;
    bool pauses = false;
    std::function<void()> buyCallback;

    ENGINE_FIELDS(BuyGameHelpersWindow, (CoinPurchaseWindow), shopItemName, shopItemDescription, buyCount, priceText,
                  currencyIcon, shopItemIcon, coins, BuyShopItem, CloseWrapper);
};

}  // namespace Quarn::Pellando
