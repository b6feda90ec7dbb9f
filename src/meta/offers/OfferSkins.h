#pragma once

#include "meta/economy/EconomyData.h"

namespace Quarn::Pellando {

ENGINE_DEFINE_ENUM(OfferWindowType, Small, Conversion, NoAds1, Big, Boosters, NoAds2);

/// The window of each offer skin.
class OfferSkinConfig {
public:
    OfferWindowType GetWindow(OfferSkinType skin) const { return offerSkins.at(skin); }

private:
    std::map<OfferSkinType, OfferWindowType> offerSkins;

    ENGINE_FIELDS(OfferSkinConfig, (), offerSkins);
};

/// The menu button of each offer skin.
class OffersButtonIconConfig {
public:
    const std::string& GetIcon(OfferSkinType skin) const { return skinsIcons.at(skin); }

private:
    std::map<OfferSkinType, std::string> skinsIcons;

    ENGINE_FIELDS(OffersButtonIconConfig, (), skinsIcons);
};

}  // namespace Quarn::Pellando
