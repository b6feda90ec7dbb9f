#pragma once

#include "engine/core/Event.h"
#include "engine/core/JsonMapping.h"

namespace Velto::Backend {

/// The promotion of another game, and the reward for trying it.
struct CrossPromoData {
    std::string Key() const { return std::to_string(eventId); }
    bool IsValid() const { return eventId > 0; }
    std::string ToString() const;

    std::string targetApp;
    std::string appLink;
    std::string appLinkGoogle;
    std::string rewardSkinId;
    std::string rewardHatId;
    int rewardGems = 0;
    int eventId = -1;  // of the live event that carries it

    static constexpr Engine::JsonKey JsonKeys[] = {{"appLink", "link"}, {"appLinkGoogle", "link_google"}};
    ENGINE_FIELDS(CrossPromoData, (), targetApp, appLink, appLinkGoogle, rewardSkinId, rewardHatId, rewardGems);
};

/// A cross-promotion whose reward is asked for.
/// Nothing asks for one yet; a window that pays a cross-promotion's reward would.
struct RequestCrossPromoData {
    std::string Key() const { return crossPromoData.Key(); }
    int RewardGems() const { return crossPromoData.rewardGems; }
    const std::string& RewardSkinId() const { return crossPromoData.rewardSkinId; }
    const std::string& RewardHatId() const { return crossPromoData.rewardHatId; }

    CrossPromoData crossPromoData;

    ENGINE_FIELDS(RequestCrossPromoData, (), crossPromoData);
};

/// The cross-promotions that are on at present, by key.
class CrossPromoAvailableData {
public:
    using CrossPromoDataEvent = Engine::Event<const std::string&, const CrossPromoData&>;

    void AddCrossPromoData(const CrossPromoData& data);
    void RemoveCrossPromoData(CrossPromoData data);

    bool IsAvailableCrossPromoData(const CrossPromoData& data) const { return available.contains(data.Key()); }
    const CrossPromoData* TryGetCrossPromoData(const std::string& key) const;
    bool HasAnyCrossPromoData() const { return !available.empty(); }
    const std::map<std::string, CrossPromoData>& AvailableCrossPromoDatas() const { return available; }

    CrossPromoDataEvent OnCrossPromoDataAdded;
    CrossPromoDataEvent OnCrossPromoDataRemoved;

private:
    std::map<std::string, CrossPromoData> available;
};

}  // namespace Velto::Backend
