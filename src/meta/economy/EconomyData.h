#pragma once

#include "engine/core/Describe.h"
#include "foundation/economy/InAppItemId.h"

#include <string>
#include <vector>

// The records of the bank and offer files under Data/Economics.

namespace Quarn::Pellando {

/// So many of one good.
struct ItemList {
    /// Refuses a helper that does not exist, before a purchase could fail half granted.
    void AfterRead() const;

    int id = 0;
    int count = 0;

    ENGINE_FIELDS(ItemList, (), id, count);
};

/// A sticker.
struct Band {
    bool isActive = false;
    std::string text;

    ENGINE_FIELDS(Band, (), isActive, text);
};

/// What the files say of everything they sell. Only a pack's `buyLimit` has an effect in the game.
struct SaleTerms {
    int showLimit = 0;
    int buyLimit = 0;  // 0: none
    int percent = 0;
    double modifier = 0;

    ENGINE_FIELDS(SaleTerms, (), showLimit, buyLimit, percent, modifier);
};

ENGINE_DEFINE_ENUM(PriceType, None, Real, Ads);

ENGINE_DEFINE_ENUM(ItemType, None, InApp, Pack, NoAds);

ENGINE_DEFINE_ENUM(BankSkinType, None, Standard, Special, NoAds);

struct BankPrice {
    PriceType type = PriceType::None;
    std::string productId;

    ENGINE_FIELDS(BankPrice, (), type, productId);
};

struct PackContent : SaleTerms {
    ItemType type = ItemType::None;
    std::vector<ItemList> itemList;
    BankPrice price;
    std::string label;

    ENGINE_FIELDS(PackContent, (SaleTerms), type, itemList, price, label);
};

/// Several goods for one price.
struct Pack {
    const std::string& ProductId() const { return packContent.price.productId; }

    PackContent packContent;
    BankSkinType skin = BankSkinType::None;
    Band band;

    ENGINE_FIELDS(Pack, (), packContent, skin, band);
};

struct ItemContent : SaleTerms {
    ItemType type = ItemType::None;
    int id = InAppItemId::MONEY;
    int count = 0;
    BankPrice price;

    ENGINE_FIELDS(ItemContent, (SaleTerms), type, id, count, price);
};

/// Coins, or the end of the ads.
struct Item {
    const std::string& ProductId() const { return itemContent.price.productId; }

    ItemContent itemContent;
    BankSkinType skin = BankSkinType::None;
    Band band;

    ENGINE_FIELDS(Item, (), itemContent, skin, band);
};

struct JsonBankData {
    std::vector<Pack> packs;
    std::vector<Item> items;

    ENGINE_FIELDS(JsonBankData, (), packs, items);
};

ENGINE_DEFINE_ENUM(OfferType, None, Offer, NoAds, Debut);

/// The names go to the analytics as they are.
ENGINE_DEFINE_ENUM(OfferSkinType, none, noads1, noads2, conversion, boosters);

struct OfferPrice {
    std::string type;
    std::string productId;

    ENGINE_FIELDS(OfferPrice, (), type, productId);
};

struct OfferContent : SaleTerms {
    OfferType type = OfferType::None;
    std::vector<ItemList> itemList;
    OfferPrice price;

    ENGINE_FIELDS(OfferContent, (SaleTerms), type, itemList, price);
};

struct PayFilter {
    bool Admits(bool isPayer) const { return !addFilter || forPayer == isPayer; }

    bool addFilter = false;
    bool forPayer = false;

    ENGINE_FIELDS(PayFilter, (), addFilter, forPayer);
};

/// The levels from `start` up to, but without, `end`.
struct UserLevel {
    bool IsOverAt(int level) const { return end != 0 && level >= end; }

    int start = 0;
    int end = 0;  // 0: no end

    ENGINE_FIELDS(UserLevel, (), start, end);
};

/// After which results of a level an offer may open by itself.
struct Triggers {
    bool lose = false;
    bool win = false;
    bool always = false;

    ENGINE_FIELDS(Triggers, (), lose, win, always);
};

/// Goods on sale for a while. Times are seconds.
struct Offer {
    const std::string& ProductId() const { return offerContent.price.productId; }

    int uid = 0;
    OfferContent offerContent;
    PayFilter payFilter;
    UserLevel userLevel;
    int duration = 0;
    int period = 0;                 // the rest between two runs
    int lastPurchaseTimeDelay = 0;  // how long a payer is left in peace
    Triggers triggers;
    OfferSkinType skin = OfferSkinType::none;
    Band band;

    ENGINE_FIELDS(Offer, (), uid, offerContent, payFilter, userLevel, duration, period, lastPurchaseTimeDelay, triggers,
                  skin, band);
};

struct JsonOffersData {
    std::vector<Offer> offers;  // by priority

    ENGINE_FIELDS(JsonOffersData, (), offers);
};

/// The first pack, item or offer that sells the product; null if none does.
template <class Entry>
const Entry* FindByProductId(const std::vector<Entry>& entries, const std::string& productId) {
    const auto found = std::ranges::find(entries, productId, &Entry::ProductId);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace Quarn::Pellando
