#pragma once

#include "foundation/economy/GameHelper.h"

#include <functional>

namespace Quarn::Pellando {

struct ShopItemConfig;

/// The shop for a booster or pre-booster that the player has run out of.
class IBoosterShopWindow {
public:
    virtual ~IBoosterShopWindow() = default;
    /// `onBought` runs after a purchase, once the window has begun to close.
    virtual void Init(GameHelper type, const ShopItemConfig& config, bool withPause,
                      std::function<void()> onBought) = 0;
};

}  // namespace Quarn::Pellando
