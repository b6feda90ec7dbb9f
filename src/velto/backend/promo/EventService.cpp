/*
 * Fetches the live events for the running version and platform, and keeps each payload as raw
 * JSON, so an event of an unfamiliar type can still be read and written back.
 */
#include "velto/backend/promo/EventService.h"

#include <fmt/format.h>

namespace Velto::Backend {

void GameEventData::ReadJson(const Engine::JsonReader& in) {
    // A missing member is no error here: type stays as it was, empty in a new event, and payload
    // likewise keeps its default.
    if (const auto member = in.Find("type")) {
        Engine::ReadJson(*member, type);
    }
    if (const auto member = in.Find("payload")) {
        // The copy lets the payload outlive the document being read.
        payload = Engine::CopyJson(member->Raw());
    }
}

void GameEventData::WriteJson(const Engine::JsonWriter& out) const {
    out.Member("type").SetString(type);
    out.Member("payload").SetRaw(*payload);
}

std::string Events::OneTimeOfferData::ToString() const {
    // fmt::join needs elements that fmt can format, so each set becomes JSON text first.
    std::vector<std::string> sets;
    for (const Set& set : rewardSetsPool) {
        sets.push_back(Engine::ToJsonText(set));
    }
    return fmt::format("TriggerOffset: {}, TriggerInterval: {}, requiredPlacements: {}\nOptionalPlacementsCount: {}, "
                       "optionalPlacements: {}\n RewardSetsPool: {}",
                       triggerOffset, triggerInterval, fmt::join(requiredPlacements, "\n"), optionalPlacementsCount,
                       fmt::join(optionalPlacements, "\n"), fmt::join(sets, "\n"));
}

Engine::Promise<std::vector<GameEventData>> EventService::RequestSuitableEvents() {
    return HttpRequest<std::vector<GameEventData>>(
        {.path = GetRequestPath(RequestType::GetEvents),
         .queryParams = {{"version", backendConfig->appVersion}, {"platform", BackendConfig::Platform}}});
}

}  // namespace Velto::Backend
