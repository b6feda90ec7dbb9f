/*
 * Turns a player's id and attributes into one request for a test group. The attributes become a
 * JSON object, then Base64 text in the `data` query parameter, while the id goes into a header.
 */
#include "velto/backend/abtest/AbTestService.h"

#include "engine/core/Digest.h"

namespace Velto::Backend {
namespace {

std::string EncodeUserData(const AbTestArgs& args) {
    const auto json = Engine::MakeJson();
    const Engine::JsonWriter out(*json);
    out.BeginObject();
    for (const auto& entry : args.userData) {
        // The visit writes each value by its own type, so a string stays JSON text and an int a
        // JSON number: the pair ("level", 5) becomes a member "level" holding 5, not "5".
        std::visit([&](const auto& value) { Engine::WriteJson(out.Member(entry.first), value); }, entry.second);
    }
    return Engine::ToBase64(Engine::FormatJson(*json));
}

}  // namespace

Engine::Promise<std::optional<AbTestData>> AbTestService::RequestGroup(const AbTestArgs& args) {
    // The backend calls the profile format's version "profileId"; the id itself travels in the header.
    return HttpRequest<std::optional<AbTestData>>({.path = GetRequestPath(RequestType::GetAbTestGroup),
                                                   .headers = {{ServerApi::Headers::PROFILE_HEADER, args.userID}},
                                                   .queryParams = {{"version", backendConfig->appVersion},
                                                                   {"profileId", backendConfig->profileVersion},
                                                                   {"platform", BackendConfig::Platform},
                                                                   {"data", EncodeUserData(args)}}});
}

}  // namespace Velto::Backend
