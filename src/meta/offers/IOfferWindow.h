#pragma once

namespace Quarn::Pellando {

struct BankPackData;
struct OfferData;

/// A window that can show an offer.
class IOfferWindow {
public:
    virtual ~IOfferWindow() = default;

    virtual void Setup(const BankPackData& bankPackData, const OfferData& offerData) = 0;
    /// Adds the end of the ads to the goods, in a window that has room for it.
    virtual void AddNoAds() = 0;
};

}  // namespace Quarn::Pellando
