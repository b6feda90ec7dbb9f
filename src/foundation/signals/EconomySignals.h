#pragma once

#include "foundation/economy/GameHelper.h"
#include "foundation/economy/Price.h"

#include <memory>
#include <optional>
#include <string>

namespace Quarn::Pellando {

/// The coin count has changed.
struct CurrencyActivitySignal {
    int id = 0;             // the item that the coins were for, or came from
    std::string key;        // the source, such as "ad" or "level"
    std::string productId;  // empty unless it was a store purchase
    int from = 0;
    int to = 0;
};

struct GameHelperBuySignal {
    GameHelper gameHelper = {};
    int buyCount = 0;
    Price price;
};

struct ReceiveLivesSignal {
    int amount = 0;
    std::optional<Price> price;  // none for a rewarded ad
};

struct RecoveringLifeSignal {
    float timeToRecover = 0;  // seconds until the next life
};

/// Bought coins have been added.
struct PurchasedBundlesAppliedSignal {
    bool byOffer = false;
};

struct OfferDataChangeSignal {};

/// An offer was shown.
struct OfferEventReporterSignal {
    std::string offerId;
    std::string type;
    std::string offerClass;
    std::string bundleId;
    std::string price;
};

}  // namespace Quarn::Pellando
