/*
 * Makes a starting profile stamped with the current time, and reads the number that answers a
 * commit.
 */
#include "velto/backend/profile/ProfileServerData.h"

#include "engine/core/Clock.h"

namespace Velto::Backend {

ProfileServerData ProfileServerData::CreateDefault(std::string deviceId) {
    ProfileServerData profile;
    profile.id = std::move(deviceId);
    // One clock reading fills both times, so a new profile has equal ones even if the second turns
    // over here.
    profile.createdAt = profile.updatedAt = GetUnixTime();
    profile.lastSessionId = "0";
    return profile;
}

std::int64_t ProfileServerData::GetUnixTime() {
    return Engine::ToUnixSeconds(Engine::UtcNow());
}

void CommitResponse::ReadJson(const Engine::JsonReader& in) {
    const Engine::JsonReader id = in.At("commitId");
    if (id.IsNull()) {
        id.Fail("expected a number");
    }
    Engine::ReadJson(id, commitId);
}

}  // namespace Velto::Backend
