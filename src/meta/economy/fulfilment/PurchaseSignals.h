#pragma once

#include <string>

namespace Quarn::Pellando {

struct ItemContent;
struct OfferContent;
struct PackContent;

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
