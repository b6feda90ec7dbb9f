/*
 * Grants the goods of a purchase that arrives as an ApplyPurchaseSignal. The product id is looked
 * up among the packs, then the items, then the offers, and the first match decides which Apply
 * runs. Each Apply changes the progress data, has OnCompletePurchasing commit it and answer the
 * sender, and then fires a signal that names what was sold. An id that nothing sells is answered
 * with false and changes nothing.
 */
#include "meta/economy/fulfilment/PurchaseApplier.h"

#include "engine/inject/SignalBus.h"
#include "foundation/signals/EconomySignals.h"
#include "meta/economy/EconomyFiles.h"
#include "meta/economy/fulfilment/PurchaseSignals.h"
#include "meta/rewards/GameRewardsToAnimateAtMenu.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/GameHelpersProgressData.h"
#include "profile/progress/PurchaseProgressData.h"
#include "velto/purchasing/PurchaseData.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(PurchaseApplier);

namespace {

// Where bought coins came from, for the analytics.
constexpr std::string_view PackKey = "pack";
constexpr std::string_view ItemKey = "item";
// More than a label: AddSoftCurrency compares its key with this one to set `byOffer`.
constexpr std::string_view OfferKey = "offer";

}  // namespace

void PurchaseApplier::OnEnable() {
    KeepWhileEnabled(signalBus->Subscribe<ApplyPurchaseSignal>(this, &PurchaseApplier::OnApplyPurchase));
}

void PurchaseApplier::OnApplyPurchase(const ApplyPurchaseSignal& request) {
    const std::string& productId = request.purchaseData.productId;
    // Bank() without a path means the default bank file, so a product shown from another bank file
    // must also be listed there, or among the offers, to be granted.
    if (const Pack* pack = FindByProductId(economyFiles->Bank().packs, productId)) {
        Apply(*pack, request);
    } else if (const Item* item = FindByProductId(economyFiles->Bank().items, productId)) {
        Apply(*item, request);
    } else if (const Offer* offer = FindByProductId(economyFiles->Offers().offers, productId)) {
        Apply(*offer, request);
    } else if (request.onComplete) {
        request.onComplete(false);
    }
}

void PurchaseApplier::Apply(const Pack& pack, const ApplyPurchaseSignal& request) {
    Grant(pack.packContent.itemList, pack.ProductId(), PackKey);
    // Has to precede OnCompletePurchasing, whose commit stores this together with the goods.
    purchaseProgressData->UpdatePackData(pack.ProductId());
    OnCompletePurchasing(request);
    signalBus->Fire(PurchasePackSignal{pack.packContent, pack.ProductId()});
}

void PurchaseApplier::Apply(const Item& item, const ApplyPurchaseSignal& request) {
    const ItemContent& content = item.itemContent;
    if (content.id == InAppItemId::MONEY) {
        AddSoftCurrency(content.count, item.ProductId(), ItemKey);
    } else if (content.id == InAppItemId::NOADS) {
        purchaseProgressData->ApplyNoAds();
    }
    OnCompletePurchasing(request);
    signalBus->Fire(PurchaseCoinsSignal{content, item.ProductId()});
}

void PurchaseApplier::Apply(const Offer& offer, const ApplyPurchaseSignal& request) {
    Grant(offer.offerContent.itemList, offer.ProductId(), OfferKey);
    // The offer may have no run on record. Its goods are granted all the same, and there is just
    // nothing to mark.
    if (OfferData* run = purchaseProgressData->TryGetOfferData(offer.ProductId())) {
        run->MarkAsBought();
    }
    OnCompletePurchasing(request);
    signalBus->Fire(PurchaseOffersSignal{offer.offerContent, offer.ProductId()});
}

// A list with 3 of one helper and 500 coins adds 3 to that helper and 500 to the soft currency.
// These changes stay uncommitted until OnCompletePurchasing.
void PurchaseApplier::Grant(std::span<const ItemList> goods, const std::string& productId, std::string_view key) {
    for (const auto& [id, count] : goods) {
        if (InAppItemId::GameHelperIdMap.contains(id)) {
            gameHelpersProgressData->AddValue(InAppItemId::GameHelperIdMap.at(id), count);
        } else if (id == InAppItemId::MONEY) {
            AddSoftCurrency(count, productId, key);
        } else if (id == InAppItemId::NOADS) {
            purchaseProgressData->ApplyNoAds();
        }
    }
}

void PurchaseApplier::AddSoftCurrency(int count, const std::string& productId, std::string_view key) {
    // A lambda because the balance is read twice, before and after the change; a counter that does
    // not exist yet reads as 0.
    const auto coins = [this] {
        const auto* counter = currencyProgressData->TryGetValue(CurrencyType::Soft);
        return counter ? counter->Value() : 0;
    };
    // Must be taken before AddValue: with 200 coins and 500 bought, the activity signal carries
    // 200 and 700.
    const int from = coins();
    currencyProgressData->AddValue(CurrencyType::Soft, count);
    rewardsToAnimate->SetRewardType(RewardEventType::Purchase);
    rewardsToAnimate->AddReward(CurrencyType::Soft, count);
    // Both signals go out before the commit, so a listener must not take the purchase as stored
    // yet. They are fired once for each coin entry in a list.
    signalBus->Fire(PurchasedBundlesAppliedSignal{.byOffer = key == OfferKey});
    signalBus->Fire(CurrencyActivitySignal{InAppItemId::MONEY, std::string(key), productId, from, coins()});
}

void PurchaseApplier::OnCompletePurchasing(const ApplyPurchaseSignal& request) {
    purchaseProgressData->UpdateLastPurchaseTime();
    // The id has to be noted before the commit. If the game ends after the commit but before the
    // answer, DorvIapModel finds the id when the transaction returns and answers true without a
    // second grant.
    purchaseProgressData->NoteGrant(request.purchaseData.transactionId);
    dataSaver->CommitChanges(*gameHelpersProgressData, *currencyProgressData, *purchaseProgressData);
    // Calling an empty std::function would throw, so a request without a callback is let through
    // silently.
    if (request.onComplete) {
        request.onComplete(true);
    }
}

}  // namespace Quarn::Pellando
