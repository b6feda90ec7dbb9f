#pragma once

#include "velto/backend/profile/ProfileProgress.h"

namespace Velto::Backend {

/// A record whose content only the backend knows. It reads from anything and is written as {}.
struct EmptyRecord {
    void ReadJson(const Engine::JsonReader&) {}
    void WriteJson(const Engine::JsonWriter& out) const { out.BeginObject(); }
};

using Commands = EmptyRecord;
using Tags = EmptyRecord;

/// A player's profile as the backend keeps it.
struct ProfileServerData {
    /// The profile of a player whom the backend does not know yet; its id is the device's.
    static ProfileServerData CreateDefault(std::string deviceId);
    static std::int64_t GetUnixTime();

    std::string id;
    int version = 0;             // rises with each change and is sent as the commit id
    std::int64_t updatedAt = 0;  // Unix seconds
    std::int64_t createdAt = 0;
    Commands commands;
    ProfileProgress progress;
    std::string lastSessionId;
    std::string supportId;
    Tags tags;
    std::string latestJwtPayload;

    static constexpr Engine::JsonKey JsonKeys[] = {{"id", "_id"}};
    ENGINE_FIELDS(ProfileServerData, (), id, version, updatedAt, createdAt, commands, progress, lastSessionId,
                  supportId, tags, latestJwtPayload);
};

/// The answer to a registration.
struct RegisterData {
    std::string id;
    std::string supportId;
    std::int64_t createdAt = 0;
    std::string vendorId;
    std::string adId;

    static constexpr Engine::JsonKey JsonKeys[] = {{"id", "_id"}};
    ENGINE_FIELDS(RegisterData, (), id, supportId, createdAt, vendorId, adId);
};

/// The answer to a login.
struct LoginResponse {
    std::string tokenType;
    std::optional<ProfileServerData> profile;
    bool linked = false;

    ENGINE_FIELDS(LoginResponse, (), tokenType, profile, linked);
};

/// The answer to a commit.
struct CommitResponse {
    /// An answer without the id acknowledges nothing, and fails to read.
    void ReadJson(const Engine::JsonReader& in);

    int commitId = 0;
};

/// What the backend says of two profiles that claim one token.
/// No request reads or writes it yet; a login that lets the player choose between the two profiles would.
struct CommitData {
    std::optional<ProfileServerData> profile;
    bool compatibleProfile = true;
    std::optional<RegisterData> sync;
    int commitId = 0;
    std::string recoveryNeeded = "CHOICE";

    ENGINE_FIELDS(CommitData, (), profile, compatibleProfile, sync, commitId, recoveryNeeded);
};

}  // namespace Velto::Backend
