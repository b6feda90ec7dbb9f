#pragma once

#include <functional>
#include <string>

namespace Velto::Purchasing {
struct PurchaseData;
}

namespace Quarn::Pellando {

struct ItemContent;
struct OfferContent;
struct PackContent;

/// A verified purchase is to be handed out; whoever does so tells `onComplete` whether it worked.
struct ApplyPurchaseSignal {
    const Velto::Purchasing::PurchaseData& purchaseData;
    std::function<void(bool)> onComplete;
};

// A purchase has been handed out, by its kind.

struct PurchasePackSignal {
    const PackContent& packContent;
    std::string bundleId;
};

struct PurchaseOffersSignal {
    const OfferContent& offerContent;
    std::string bundleId;
};

struct PurchaseCoinsSignal {
    const ItemContent& itemContent;
    std::string bundleId;
};

}  // namespace Quarn::Pellando
