#include "profile/progress/PurchaseProgressData.h"

namespace Quarn::Pellando {

namespace {

constexpr std::string_view UnconfirmedGrantsKey = "unconfirmedGrants";

}  // namespace

void PurchaseProgressData::ReadJson(const Engine::JsonReader& in) {
    Engine::ReadFields(in, *this, {UnconfirmedGrantsKey});
    if (const auto grants = in.Find(UnconfirmedGrantsKey)) {
        Engine::ReadJson(*grants, unconfirmedGrants);
    }
}

void PurchaseProgressData::WriteJson(const Engine::JsonWriter& out) const {
    Engine::WriteFields(out, *this);
    if (!unconfirmedGrants.empty()) {
        Engine::WriteJson(out.Member(UnconfirmedGrantsKey), unconfirmedGrants);
    }
}

}  // namespace Quarn::Pellando
