#pragma once

#include "engine/core/Math.h"
#include "profile/progress/OfferData.h"
#include "profile/progress/ProfileProgressData.h"

#include <algorithm>

namespace Quarn::Pellando {

/// How often a pack of the bank was bought.
struct PackData {
    void IncreaseCounter() { buyCounter = Engine::RaisedUpTo(buyCounter, 1); }

    int buyCounter = 1;

    static constexpr Engine::JsonKey JsonKeys[] = {{"buyCounter", "BuyCounter"}};
    ENGINE_FIELDS(PackData, (), buyCounter);
};

/// What the player has bought for real money. Packs and offers go by their product id.
class PurchaseProgressData : public ProfileProgressData {
public:
    /// For reading the flag straight from the stored progress map.
    static constexpr std::string_view NoAdsField = "noAds";

    std::optional<Engine::UtcTime> LastPuchaseTime() const { return lastPurchaseTime; }
    bool IsPayer() const { return lastPurchaseTime.has_value(); }
    bool NoAds() const { return noAds; }
    const std::map<std::string, OfferData>& Offers() const { return offers; }
    const std::map<std::string, PackData>& PurchasedPacks() const { return purchasedPacks; }

    void ApplyNoAds() { noAds = true; }
    void UpdateLastPurchaseTime() { lastPurchaseTime = Engine::UtcNow(); }

    /// Counts one purchase of the pack.
    void UpdatePackData(const std::string& productId) {
        if (const auto [pack, isFirst] = purchasedPacks.try_emplace(productId); !isFirst) {
            pack->second.IncreaseCounter();
        }
    }

    /// The stored record itself; null for an offer that never ran.
    OfferData* TryGetOfferData(const std::string& productId) {
        const auto found = offers.find(productId);
        return found == offers.end() ? nullptr : &found->second;
    }

    /// Starts a new run of the offer, in place of any earlier one.
    OfferData& CreateOfferData(const std::string& productId, std::chrono::seconds duration,
                               std::chrono::seconds period) {
        return offers[productId] = OfferData::GenerateOfferData(duration, period);
    }

    /// Whether the goods of the transaction were handed out. The store may deliver a transaction again long after it
    /// was granted and consumed, and the backend still accepts it then, so only this record stops a second grant.
    bool WasGranted(const std::string& transactionId) const {
        return std::ranges::find(grantedTransactions, transactionId) != grantedTransactions.end();
    }
    /// Stored with the goods, in the same commit. Beyond `GrantsKept`, the oldest is forgotten.
    void NoteGrant(const std::string& transactionId);

    /// A pack is on record from its first purchase on.
    bool BringIntoRange() override;

    /// The granted transactions are stored only once there are any; earlier versions kept them by product.
    void ReadJson(const Engine::JsonReader& in);
    void WriteJson(const Engine::JsonWriter& out) const;

    /// A store redelivers only what it was never told of, or what its own records lost: a few at a time, and
    /// recent ones. The record goes with every progress upload, so it stays small.
    static constexpr std::size_t GrantsKept = 50;

    // Stored profiles spell the key this way.
    static constexpr Engine::JsonKey JsonKeys[] = {{"lastPurchaseTime", "LastPuchaseTime"}};

private:
    std::optional<Engine::UtcTime> lastPurchaseTime;
    std::map<std::string, OfferData> offers;
    std::map<std::string, PackData> purchasedPacks;
    bool noAds = false;
    std::vector<std::string> grantedTransactions;  // the latest last

    ENGINE_FIELDS(PurchaseProgressData, (), lastPurchaseTime, offers, purchasedPacks, noAds);
};

}  // namespace Quarn::Pellando
