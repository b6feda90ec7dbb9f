/*
 * Picks an offer for a player who is back in the menu, opens its window, and keeps the run that
 * window and menu button count down. TriggerOffers tries the triggers in turn through
 * ShowFirstWith, which filters the configured offers and hands the first match to ShowOffer.
 * ShowOffer and SetupOfferButton both take the run from GetOfferData, so window and button share
 * one end time. The runs live in the purchase progress, which is committed as soon as a new run is
 * made.
 */
#include "meta/offers/OfferShower.h"

#include "engine/core/Log.h"
#include "foundation/signals/EconomySignals.h"
#include "meta/bank/BankPackData.h"
#include "meta/economy/EconomyFiles.h"
#include "meta/economy/PriceParser.h"
#include "meta/offers/FirstLevelResultStorage.h"
#include "meta/offers/IOfferWindow.h"
#include "meta/offers/OfferButton.h"
#include "meta/offers/OfferSkins.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/progress/LevelProgressData.h"
#include "profile/progress/PurchaseProgressData.h"
#include "velto/gui/windows/WindowShower.h"
#include "velto/gui/windows/WindowType.h"

namespace Quarn::Pellando {

using std::chrono::seconds;

// Declarations are enough: the classes serve only as arguments of WindowType, and the windows are
// used through IOfferWindow.
class BigOfferWindow;
class BoostersOfferWindow;
class ConversionOfferWindow;
class NoAds1OfferWindow;
class NoAds2OfferWindow;
class SmallOfferWindow;

namespace {

/// The live window of that type, or a new one; null if it cannot be opened.
IOfferWindow* ShowOfferWindow(OfferWindowType type, Velto::GUI::WindowShower& windowShower) {
    const auto show = [&windowShower](Engine::TypeId window) {
        return windowShower.ShowAs<IOfferWindow>(window, Velto::GUI::WindowLayer::Foreground);
    };
    switch (type) {
        case OfferWindowType::Small: return show(Velto::GUI::WindowType<SmallOfferWindow>);
        case OfferWindowType::Conversion: return show(Velto::GUI::WindowType<ConversionOfferWindow>);
        case OfferWindowType::NoAds1: return show(Velto::GUI::WindowType<NoAds1OfferWindow>);
        case OfferWindowType::Big: return show(Velto::GUI::WindowType<BigOfferWindow>);
        case OfferWindowType::Boosters: return show(Velto::GUI::WindowType<BoostersOfferWindow>);
        case OfferWindowType::NoAds2: return show(Velto::GUI::WindowType<NoAds2OfferWindow>);
    }
    // Reached only by a value outside the enum, as each named window returns above.
    return nullptr;
}

}  // namespace

void OfferShower::TriggerOffers() {
    // Without a stored level result nothing is tried, not even the offers marked always.
    const std::optional<bool> hasWon = levelResultStorage->IsSuccess();
    if (!hasWon) {
        return;
    }
    if (ShowFirstWith(&Triggers::always, "always", "Always")) {
        return;  // the result is kept for the next visit to the menu
    }
    // The result is used up only when a win or lose offer is picked. Otherwise it stays, and the
    // next call tries again.
    if (*hasWon ? ShowFirstWith(&Triggers::win, "win", "Win") : ShowFirstWith(&Triggers::lose, "lose", "Lose")) {
        levelResultStorage->Clear();
    }
}

bool OfferShower::ShowFirstWith(bool Triggers::*trigger, std::string_view name, std::string_view title) {
    Engine::Log::Info("OfferShower : Trigger{}Offers", title);
    // The filter works on its own copy and keeps the configured order, so of several matches the
    // one listed first wins.
    for (const Offer& offer : FilterUnavailable(economyFiles->Offers().offers)) {
        if (offer.triggers.*trigger) {
            ShowOffer(offer.ProductId());
            signalBus->Fire<OfferDataChangeSignal>();
            return true;
        }
    }
    Engine::Log::Info("OfferShower : No {} offers to show", name);
    return false;
}

std::vector<Offer> OfferShower::FilterUnavailable(std::vector<Offer> offers) const {
    std::erase_if(offers, [this](const Offer& offer) { return !IsEligible(offer); });
    return offers;
}

// The start level is inclusive, but the delay after a purchase must be exceeded: with a delay of
// 3600, a purchase at 12:00:00 holds the offer back up to and including 13:00:00. A player without
// purchases has no delay to wait for. A run that has not expired holds the offer back as well.
bool OfferShower::IsEligible(const Offer& offer) const {
    const auto lastPurchase = purchaseProgressData->LastPuchaseTime();
    const OfferData* run = purchaseProgressData->TryGetOfferData(offer.ProductId());
    return levelProgressData->currentLevel.Value() >= offer.userLevel.start && StillSuitsPlayer(offer) &&
           (!lastPurchase || Engine::UtcNow() > *lastPurchase + seconds(offer.lastPurchaseTimeDelay)) &&
           (run == nullptr || run->IsExpired());
}

// Also decides whether a menu button stays. It therefore leaves out the run, which would rule out
// the very offer that the button counts down, and the start level and purchase delay, which matter
// only when an offer is picked.
bool OfferShower::StillSuitsPlayer(const Offer& offer) const {
    const bool sellsWhatIsOwned = offer.offerContent.type == OfferType::NoAds && purchaseProgressData->NoAds();
    return !sellsWhatIsOwned && offer.payFilter.Admits(purchaseProgressData->IsPayer()) &&
           !offer.userLevel.IsOverAt(levelProgressData->currentLevel.Value());
}

void OfferShower::ShowOffer(const std::string& productId) {
    const Offer* offer = FindByProductId(economyFiles->Offers().offers, productId);
    if (offer == nullptr) {
        return;
    }
    const auto bundleType = inAppBundleConfig->GetBundleType(productId);
    if (!bundleType) {
        Engine::Log::Error("The offer {} is not shown: InAppBundleConfig does not list it", productId);
        return;
    }
    // The window comes before GetOfferData, so that one that cannot be opened starts no run and
    // reports no analytics.
    IOfferWindow* window = ShowOfferWindow(offerSkinConfig->GetWindow(offer->skin), *windowShower);
    if (window == nullptr) {
        return;
    }

    BankPackData contents = BankPackData::Of(offer->offerContent.itemList, *bundleType);
    contents.band = offer->band.isActive ? offer->band.text : "";
    window->Setup(contents, GetOfferData(*offer));
    if (offer->offerContent.type == OfferType::NoAds && !purchaseProgressData->NoAds()) {
        window->AddNoAds();
    }
    FireAnalyticsData(*offer);
}

void OfferShower::FireAnalyticsData(const Offer& offer) const {
    signalBus->Fire(OfferEventReporterSignal{.offerId = std::to_string(offer.uid),
                                             .type = std::string(Engine::EnumName(offer.offerContent.type)),
                                             .offerClass = std::string(Engine::EnumName(offer.skin)),
                                             .bundleId = offer.ProductId(),
                                             .price = PriceParser::ParseFromBundleId(offer.ProductId())});
}

// Storing a run here is what makes IsEligible turn the offer down until that run expires. The
// configured duration and period are taken as seconds, and a commit happens only when a run is
// created.
OfferData OfferShower::GetOfferData(const Offer& offer) {
    const OfferData* run = purchaseProgressData->TryGetOfferData(offer.ProductId());
    if (run == nullptr || run->IsExpired()) {
        run = &purchaseProgressData->CreateOfferData(offer.ProductId(), seconds(offer.duration), seconds(offer.period));
        dataSaver->CommitChanges(*purchaseProgressData);
    }
    return *run;
}

// The button needs its product from Setup first, as Bundle is the key of the lookup. If the stored
// run has expired, a new one is started and committed to supply the end time.
bool OfferShower::SetupOfferButton(OfferButton& button) {
    const Offer* offer = FindByProductId(economyFiles->Offers().offers, button.Bundle());
    if (offer == nullptr) {
        return false;
    }
    button.SetupIcon(offersButtonIconConfig->GetIcon(offer->skin));
    button.SetupTimer(GetOfferData(*offer).endTime);
    if (!StillSuitsPlayer(*offer)) {
        button.GetObject().Destroy();
    }
    // True means that the product is an offer, even if its button has just been destroyed.
    return true;
}

}  // namespace Quarn::Pellando
