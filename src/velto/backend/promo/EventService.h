#pragma once

#include "velto/backend/BackendService.h"

namespace Velto::Backend {

/// One live event. What its payload holds depends on its type.
struct GameEventData {
    void ReadJson(const Engine::JsonReader& in);
    void WriteJson(const Engine::JsonWriter& out) const;

    std::string type;
    std::shared_ptr<const Engine::Json> payload = Engine::MakeJson();
};

namespace Events {

/// The payload of an offer event.
struct OfferData {
    struct Set {
        std::string skinId;
        std::string hatId;

        ENGINE_FIELDS(Set, (), skinId, hatId);
    };

    std::vector<Set> rewardSetsPool;

    ENGINE_FIELDS(OfferData, (), rewardSetsPool);
};

/// The payload of an offer that can be taken once.
/// Nothing reads it yet; an offer of the live events that is taken once would be shown with it.
struct OneTimeOfferData : OfferData {
    std::string ToString() const;

    int triggerOffset = 0;
    int triggerInterval = 0;
    int showCount = 0;
    int optionalPlacementsCount = 0;
    std::vector<std::string> requiredPlacements;
    std::vector<std::string> optionalPlacements;

    ENGINE_FIELDS(OneTimeOfferData, (OfferData), triggerOffset, triggerInterval, showCount, optionalPlacementsCount,
                  requiredPlacements, optionalPlacements);
};

}  // namespace Events

/// Lists the live events that suit this version and platform.
class EventService : public BackendService, public IRequester<std::vector<GameEventData>> {
public:
    Engine::Promise<std::vector<GameEventData>> RequestSuitableEvents();

    Engine::Promise<std::vector<GameEventData>> Request() override { return RequestSuitableEvents(); }
};

}  // namespace Velto::Backend
