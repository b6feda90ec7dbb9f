/*
 * Bounds and stores the current location, handling the rewards flag apart from the mapped fields.
 */
#include "profile/progress/LocationProgressData.h"

#include "engine/core/JsonMapping.h"

namespace Quarn::Pellando {
namespace {

constexpr std::string_view RewardsTakenKey = "rewardsTaken";

}  // namespace

bool LocationProgressData::BringIntoRange() {
    // CurrentLocationType casts the number without a check, so a value that was read has to be
    // brought between these two first.
    return KeepWithin("currentLocation", currentLocation, static_cast<int>(LocationType::Castle),
                      static_cast<int>(LocationType::Courtyard));
}

void LocationProgressData::ReadJson(const Engine::JsonReader& in) {
    Engine::ReadFields(in, *this);
    // Without the key the flag keeps its value, which is false in a fresh document.
    if (const auto taken = in.Find(RewardsTakenKey)) {
        Engine::ReadJson(*taken, rewardsTaken);
    }
}

void LocationProgressData::WriteJson(const Engine::JsonWriter& out) const {
    Engine::WriteFields(out, *this);
    if (rewardsTaken) {
        out.Member(RewardsTakenKey).SetBool(true);
    }
}

}  // namespace Quarn::Pellando
