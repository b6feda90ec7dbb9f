/*
 * Keeps one record per placement, made on first need and stamped with the current Unix time.
 * TryGetData only looks, while OnUserGetReward goes through GetOrCreateData, so a first view needs
 * no preparation.
 */
#pragma once

#include "foundation/ads/AdPlacement.h"
#include "foundation/ads/RewardedAdUnitData.h"
#include "profile/local/LocalDocument.h"

#include <map>

namespace Quarn::Pellando {

/// The rewarded views of each placement. Making a record and counting a view both save.
class AdsLocalData : public LocalDocument {
public:
    void OnGenerate() override { adsTimeValues.clear(); }

    RewardedAdUnitData* TryGetData(AdPlacement placement) {
        const auto found = adsTimeValues.find(placement);
        return found == adsTimeValues.end() ? nullptr : &found->second;
    }

    RewardedAdUnitData& Create(AdPlacement placement) {
        // Overwrites a record that is already there. The reference outlives later additions, since
        // a std::map does not move its elements.
        RewardedAdUnitData& record = adsTimeValues[placement] =
            RewardedAdUnitData(Velto::Common::TimeUtility::UnixTime());
        Save();
        return record;
    }

    RewardedAdUnitData& GetOrCreateData(AdPlacement placement) {
        RewardedAdUnitData* record = TryGetData(placement);
        return record ? *record : Create(placement);
    }

    void OnUserGetReward(AdPlacement placement) {
        GetOrCreateData(placement).OnUserGetReward();
        // A first view saves twice: in Create with the record still uncounted, and here with the
        // view in it.
        Save();
    }

private:
    std::map<AdPlacement, RewardedAdUnitData> adsTimeValues;

    ENGINE_FIELDS(AdsLocalData, (), adsTimeValues);
};

}  // namespace Quarn::Pellando
