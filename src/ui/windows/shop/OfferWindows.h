#pragma once

#include "meta/bank/StorePrice.h"
#include "meta/bank/Subpacks.h"
#include "meta/offers/IOfferWindow.h"
#include "meta/offers/OfferTimer.h"
#include "velto/gui/windows/WindowBase.h"

namespace Quarn::Pellando {

/// An offer's goods, sticker, price and countdown. The template decides which rows of goods there are.
class OfferWindow : public Velto::GUI::WindowBase, public IOfferWindow {
public:
    void Setup(const BankPackData& bankPackData, const OfferData& offerData) override;
    void AddNoAds() override;
    void Buy() { price->Buy(); }

private:
    Engine::Handle<CoinsSubpack> coinsSubpack;
    Engine::Handle<BoostersSubpack> boostersSubpack;
    Engine::Handle<PreboostersSubpack> preboostersSubpack;
    Engine::Template noAdsPackItem;  // goes among the pre-boosters
    Engine::Handle<StorePrice> price;
    Engine::Handle<Engine::Text> band;
    Engine::Handle<OfferTimer> offerTimer;

    ENGINE_FIELDS(OfferWindow, (Velto::GUI::WindowBase), coinsSubpack, boostersSubpack, preboostersSubpack,
                  noAdsPackItem, price, band, offerTimer, Buy);
};

// Windows are registered and find their templates by class, so each look has its own.

/// Coins alone.
class SmallOfferWindow : public OfferWindow {
    ENGINE_FIELDS(SmallOfferWindow, (OfferWindow));
};

/// The welcome for a player who has never paid.
class ConversionOfferWindow : public SmallOfferWindow {
    ENGINE_FIELDS(ConversionOfferWindow, (SmallOfferWindow));
};

/// No-ads with coins.
class NoAds1OfferWindow : public SmallOfferWindow {
    ENGINE_FIELDS(NoAds1OfferWindow, (SmallOfferWindow));
};

/// Coins and helpers, with room for no-ads.
class BigOfferWindow : public OfferWindow {
    ENGINE_FIELDS(BigOfferWindow, (OfferWindow));
};

/// Help for a player who has lost.
class BoostersOfferWindow : public BigOfferWindow {
    ENGINE_FIELDS(BoostersOfferWindow, (BigOfferWindow));
};

/// No-ads with coins and helpers.
class NoAds2OfferWindow : public BigOfferWindow {
    ENGINE_FIELDS(NoAds2OfferWindow, (BigOfferWindow));
};

}  // namespace Quarn::Pellando
