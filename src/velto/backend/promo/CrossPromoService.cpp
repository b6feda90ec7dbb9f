#include "velto/backend/promo/CrossPromoService.h"

#include <fmt/core.h>

namespace Velto::Backend {

std::string CrossPromoReferralData::ToString() const {
    return fmt::format("{0}, {1}, {2}, {3}, {4}", id, playerId, referralId, eventId, value);
}

Engine::Promise<CrossPromoService::Referrals> CrossPromoService::RequestReferrals(std::optional<std::string> eventId,
                                                                                  int skip, int count) {
    // Referrals cross from game to game, so they belong to the device and not to one game's profile.
    return HttpRequest<Referrals>({.path = GetRequestPath(RequestType::GetCrossPromoReferrals),
                                   .headers = {{ServerApi::Headers::PROFILE_HEADER, backendConfig->deviceId}},
                                   .queryParams = {{"eventId", std::move(eventId)},
                                                   {"skip", std::to_string(skip)},
                                                   {"count", std::to_string(count)}}});
}

}  // namespace Velto::Backend
