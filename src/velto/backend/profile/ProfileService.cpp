/*
 * Turns each profile request into one HTTP call and hands back the promise of its parsed answer.
 * Registration and login name no profile; the later calls put the profile id in a header, and
 * starting a session or committing adds a session id as well. The service stores none of these
 * ids, so a caller has to carry them from one answer into the arguments of the next call.
 */
#include "velto/backend/profile/ProfileService.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace Velto::Backend {
namespace {

using ServerApi::Headers::PROFILE_HEADER;
using ServerApi::Headers::SESSION_HEADER;

struct RegisterBody {
    VendorToken auth;
    ProfileProgress progress;

    ENGINE_FIELDS(RegisterBody, (), auth, progress);
};

}  // namespace

Engine::Promise<RegisterData> ProfileService::Register(const RegisterArgs& args) {
    // The start progress is worked out here and not taken from the arguments, so a caller cannot
    // register with progress of its own.
    const RegisterBody body{args.vendorToken, ProfileStartProgressProvider::Get(*backendConfig, *resources)};
    // Registration comes before any session, so the session header carries "0", the same value
    // CreateDefault puts in lastSessionId.
    return HttpRequest<RegisterData>({.method = POST,
                                      .path = GetRequestPath(RequestType::ProfileRegister),
                                      .headers = {{SESSION_HEADER, "0"}},
                                      .queryParams = {{"gameVersion", args.gameVersion}},
                                      .content = Engine::ToJsonText(body)});
}

Engine::Promise<LoginResponse> ProfileService::Login(const std::vector<VendorToken>& tokens) {
    // All the tokens go out together as the body of a single request.
    return HttpRequest<LoginResponse>(
        {.method = POST, .path = GetRequestPath(RequestType::ProfileLogin), .content = Engine::ToJsonText(tokens)});
}

Engine::Promise<std::string> ProfileService::StartSession(const SessionArgs& args) {
    return HttpRequest<std::string>({.path = GetRequestPath(RequestType::StartSession),
                                     .headers = {{PROFILE_HEADER, args.profileId}, {SESSION_HEADER, args.sessionId}}});
}

Engine::Promise<CommitResponse> ProfileService::CommitProgress(const CommitArgs& args) {
    // Serialized before the log line, so the size logged is that of the very body sent; the text
    // is then moved into the request.
    std::string body = Engine::ToJsonText(args.profileProgress);
    if (backendConfig->debugMode) {
        // The progress is the player's: a log shows how much goes out, never what.
        Engine::Log::Info("Sending content: {} ({} bytes)", ServerApi::Mask, body.size());
    }
    return HttpRequest<CommitResponse>({.method = PUT,
                                        .path = GetRequestPath(RequestType::ProfileCommitProgress),
                                        .headers = {{PROFILE_HEADER, args.profileId}, {SESSION_HEADER, args.sessionId}},
                                        .queryParams = {{"commitId", std::to_string(args.commitId)}},
                                        .content = std::move(body)});
}

Engine::Promise<int> ProfileService::Sync(const SyncArgs& args) {
    return HttpRequest<int>({.method = POST,
                             .path = GetRequestPath(RequestType::ProfileSync),
                             .headers = {{PROFILE_HEADER, args.profileId}},
                             .content = Engine::ToJsonText(args.token)});
}

}  // namespace Velto::Backend
