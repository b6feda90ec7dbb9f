#pragma once

#include "engine/core/Describe.h"

#include <filesystem>
#include <map>

namespace Velto::Backend {

ENGINE_DEFINE_ENUM(RequestType, ProfileRegister, ProfileLogin, ProfileCommitProgress, GetEvents, GetTime,
                   GetCrossPromoReferrals, GetAbTestGroup, GetLeaderboard, StartSession, GetConfigs, ProfileSync);

/// Where the backend is, and the settings of its client.
struct BackendConfig {
    /// The platform's name towards the backend.
    static constexpr const char* Platform = "google";

    const std::string& Url() const { return prodUrl; }
    std::optional<std::string> TryGetPath(RequestType type) const;

    /// The full address of a kind of request. One without a path goes to the base address itself.
    std::string GetRequestPath(RequestType type) const;

    std::string devUrl;   // the test backend: unread, as `--backend URL` points a run at one
    std::string prodUrl;  // empty: the app chooses
    std::string geoUrl;   // the whole address of the geo lookup
    std::string profileVersion = "1";
    std::string startProgressPath = "Data/Profile/start_progress";
    float commitProfileDataDebounceTime = 0;  // real seconds from a change to its upload
    bool debugMode = false;  // the backend's requests, and the size of each progress commit, are logged
    std::map<RequestType, std::string> requestPathMap = {
        {RequestType::ProfileRegister, "profile/v3"},
        {RequestType::ProfileLogin, "profile/v3/tokens"},
        {RequestType::ProfileCommitProgress, "profile/v1"},
        {RequestType::GetEvents, "events/v1"},
        {RequestType::GetTime, "profile/v1/time"},
        {RequestType::GetCrossPromoReferrals, "referral/v1"},
        {RequestType::GetAbTestGroup, "ab-test/v3/assignment"},
        {RequestType::GetLeaderboard, "top/v1"},
        {RequestType::ProfileSync, "profile/v2/sync"},
    };
    std::string configCacheKey;  // scrambles the cached configs; after a change they are seeded again

    // Not part of the asset: whoever installs the client fills these in.
    std::string appVersion;
    std::string deviceId;
    std::filesystem::path startProgressFile;  // for playtests: read in place of `startProgressPath`

    ENGINE_FIELDS(BackendConfig, (), devUrl, prodUrl, geoUrl, profileVersion, startProgressPath,
                  commitProfileDataDebounceTime, debugMode, requestPathMap, configCacheKey);
};

}  // namespace Velto::Backend
