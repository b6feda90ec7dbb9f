/*
 * Declares the kinds of entry that a shelf is built from, in two groups. BankPack and BankItem
 * show nothing of their own until SetData is called after they are instantiated, whereas
 * BankAdItem and BankNoAdsItem set themselves up in Start. Where an entry is sold, the purchase is
 * passed on to its StorePrice.
 */
#pragma once

#include "engine/scene/Factories.h"
#include "meta/bank/StorePrice.h"
#include "meta/bank/Subpacks.h"

// The entries of a shelf.

namespace Quarn::Pellando {

struct AdsConfig;

/// Coins with boosters and pre-boosters.
class BankPack : public Engine::Component {
public:
    // Must come before the first click, since this is where the price learns which bundle OnClick
    // buys.
    void SetData(const BankPackData& data);
    void OnClick() { price->Buy(); }

private:
    Engine::Handle<CoinsSubpack> coinsSubpack;
    Engine::Handle<BoostersSubpack> boostersSubpack;
    Engine::Handle<PreboostersSubpack> preboostersSubpack;
    Engine::Handle<Engine::Text> label;
    Engine::Handle<StorePrice> price;

    ENGINE_FIELDS(BankPack, (Engine::Component), coinsSubpack, boostersSubpack, preboostersSubpack, label, price,
                  OnClick);
};

/// Coins alone.
class BankItem : public Engine::Component {
public:
    void SetData(int amount, BundleType bundleType);
    void OnClick() { price->Buy(); }

private:
    Engine::Handle<CoinsSubpack> coins;
    Engine::Handle<StorePrice> price;

    ENGINE_FIELDS(BankItem, (Engine::Component), coins, price, OnClick);
};

/// Coins for watching an ad. The template's ad components do the rest.
class BankAdItem : public Engine::Component {
public:
    using Factory = Engine::TemplateFactory<BankAdItem>;

private:
    void Start() override;

    Engine::Injected<AdsConfig> adsConfig;
    Engine::Handle<Engine::Text> rewardValue;

    ENGINE_FIELDS(BankAdItem, (Engine::Component), rewardValue);
};

/// The end of the ads.
class BankNoAdsItem : public Engine::Component {
public:
    using Factory = Engine::TemplateFactory<BankNoAdsItem>;

    void Buy() { price->Buy(); }

private:
    // The bundle is one of the component's listed fields, so no caller has to hand it in as with
    // SetData.
    void Start() override { price->InitializeProduct(bundleType); }

    BundleType bundleType = {};
    Engine::Handle<StorePrice> price;

    ENGINE_FIELDS(BankNoAdsItem, (Engine::Component), bundleType, price, Buy);
};

}  // namespace Quarn::Pellando
