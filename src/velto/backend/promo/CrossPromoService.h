/*
 * Asks for referrals one page at a time; Request unpacks its arguments for RequestReferrals, and
 * moving on to the next page is left to the caller.
 */
#pragma once

#include "velto/backend/BackendService.h"

namespace Velto::Backend {

struct CrossPromoArgs {
    std::optional<std::string> eventId;
    // Entries to pass over first: with a count of 10, the second page has a skip of 10 and the
    // third 20.
    int skip = 0;
    int count = 10;
};

/// One player who was brought to another game.
struct CrossPromoReferralData {
    std::string ToString() const;

    std::string id;
    std::string playerId;
    std::string referralId;
    std::string eventId;
    int value = 0;

    // Only id goes by another name in JSON.
    static constexpr Engine::JsonKey JsonKeys[] = {{"id", "_id"}};
    ENGINE_FIELDS(CrossPromoReferralData, (), id, playerId, referralId, eventId, value);
};

/// Lists the referrals of this device.
class CrossPromoService : public BackendService,
                          public IRequester<std::vector<CrossPromoReferralData>, CrossPromoArgs> {
public:
    using Referrals = std::vector<CrossPromoReferralData>;

    Engine::Promise<Referrals> RequestReferrals(std::optional<std::string> eventId, int skip, int count);

    Engine::Promise<Referrals> Request(const CrossPromoArgs& args) override {
        return RequestReferrals(args.eventId, args.skip, args.count);
    }
};

}  // namespace Velto::Backend
