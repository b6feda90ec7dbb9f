/*
 * Keeps the running promotions keyed by event id, and raises an event only when an entry really
 * comes or goes.
 */
#include "velto/backend/promo/CrossPromoData.h"

#include "engine/core/Log.h"

namespace Velto::Backend {

std::string CrossPromoData::ToString() const {
    return fmt::format("key: {0}, app: {1}, link: {2}, skin: {3}, hat: {4} gems: {5}", Key(), targetApp, appLink,
                       rewardSkinId, rewardHatId, rewardGems);
}

void CrossPromoAvailableData::AddCrossPromoData(const CrossPromoData& data) {
    Engine::Log::Info("Add CrossPromo: {0}", data.ToString());
    // An entry already there wins: adding event 7 twice with different rewards keeps the first
    // rewards and raises no second event.
    if (available.emplace(data.Key(), data).second) {
        OnCrossPromoDataAdded.Invoke(data.Key(), data);
    }
}

// Taken by value because a caller may pass the stored entry itself, which erase destroys before
// the log and the event use the data.
void CrossPromoAvailableData::RemoveCrossPromoData(CrossPromoData data) {
    if (available.erase(data.Key()) > 0) {
        Engine::Log::Info("Remove CrossPromo: {0}", data.ToString());
        OnCrossPromoDataRemoved.Invoke(data.Key(), data);
    }
}

const CrossPromoData* CrossPromoAvailableData::TryGetCrossPromoData(const std::string& key) const {
    const auto found = available.find(key);
    return found == available.end() ? nullptr : &found->second;
}

}  // namespace Velto::Backend
