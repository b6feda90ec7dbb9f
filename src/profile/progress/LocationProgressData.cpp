#include "profile/progress/LocationProgressData.h"

#include "engine/core/JsonMapping.h"

namespace Quarn::Pellando {
namespace {

constexpr std::string_view RewardsTakenKey = "rewardsTaken";

}  // namespace

void LocationProgressData::ReadJson(const Engine::JsonReader& in) {
    Engine::ReadFields(in, *this);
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
