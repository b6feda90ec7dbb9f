/*
 * Logs the player in, registers a profile if needed, opens a session and then uploads the
 * progress. Attempt drives the sequence, and Login and StartSession throw on unusable answers so
 * that these count as failed tries like any other error. SyncProfile stands apart: it sends the
 * main token for the current user once, without retries.
 */
#include "profile/auth/ProfileAuthenticator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/loading/RequestFailTryCounter.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/commit/UserServerProfileData.h"
#include "velto/backend/profile/ProfileService.h"

namespace Quarn::Pellando {
namespace {

using namespace Velto::Backend;

constexpr float RetrySeconds = 1;

// The first half is drawn in its own statement, since the order in which function arguments are
// evaluated is not fixed. Padding keeps the id at 32 hex digits.
std::string MakeLocalSessionId() {
    Engine::RandomGenerator random = Engine::Random::Current().Fork();
    const std::uint64_t high = random.Next();
    return fmt::format("{:016x}{:016x}", high, random.Next());
}

}  // namespace

// The request is taken by value, so it lives in the coroutine across its waits.
Engine::Routine ProfileAuthenticator::Attempt(AuthRequest request) {
    tryCounter->Reset();
    LoginResponse response;
    // Login and registration alternate until a login brings a profile. For a new player, login
    // fails, registration follows after the pause, and the next login runs at once. A failed
    // registration also leads back to login.
    for (bool registering = false; !response.profile; registering = !registering) {
        try {
            if (registering) {
                userServerProfileData->SetRegisterData(co_await Register(request));
                request.MarkNew();
            } else {
                response = co_await Login(request);
            }
            // Skips the pause below, which is meant for failures only.
            continue;
        } catch (const std::exception&) {
            if (tryCounter->FailTry()) {
                request.Fail(std::current_exception());
                co_return;
            }
        }
        co_await Engine::RealSeconds(RetrySeconds);
    }

    co_await StartSession(*response.profile);
    request.Success(std::move(response));
    tryCounter->Reset();
    dataSaver->Upload().Catch([] {});  // after a failure the next upload carries the progress
}

Engine::Promise<LoginResponse> ProfileAuthenticator::Login(const AuthRequest& request) {
    const std::vector<VendorToken> tokens = request.TryGetTokens().value_or(tokenProvider->GetAllTokens());
    std::vector<std::string_view> kinds;
    std::ranges::transform(tokens, std::back_inserter(kinds), &VendorToken::Type);
    Engine::Log::Info("Login tokens: {}", fmt::join(kinds, "\n"));

    return profileService->Login(tokens).Then([](const LoginResponse& response) {
        // Attempt relies on this check: its loop ends on a profile, which it then dereferences.
        if (!response.profile || response.profile->id.empty()) {
            throw std::runtime_error("The login answer has no profile");
        }
        return response;
    });
}

Engine::Promise<RegisterData> ProfileAuthenticator::Register(const AuthRequest& request) {
    return profileService->Register(
        {request.TryGetToken().value_or(tokenProvider->GetMainToken()), backendConfig->appVersion});
}

// Cannot fail the login: when the tries run out, a locally made session id takes the place of the
// server's. The counter is not reset on entry, so failures from logging in count here too.
Engine::Routine ProfileAuthenticator::StartSession(ProfileServerData& profile) {
    const SessionArgs args{profile.id, profile.lastSessionId};
    while (true) {
        try {
            std::string sessionId = co_await profileService->StartSession(args);
            if (sessionId.empty()) {
                throw std::runtime_error("The session answer has no id");
            }
            profile.lastSessionId = std::move(sessionId);
            co_return;
        } catch (const std::exception&) {
            if (tryCounter->FailTry()) {
                profile.lastSessionId = MakeLocalSessionId();
                co_return;
            }
        }
        co_await Engine::RealSeconds(RetrySeconds);
    }
}

void ProfileAuthenticator::SyncProfile(std::function<void()> onSyncSuccess, std::function<void()> onSyncFail) {
    const VendorToken token = tokenProvider->GetMainToken();
    Engine::Log::Info("Sync token: {0}", token.Type());
    // The callbacks are captured by copy, as the answer arrives after this method has returned.
    profileService->Sync({userServerProfileData->UserID(), token})
        .Done(
            [onSyncSuccess](int code) {
                Engine::Log::Info("Successfully synced profile! {0}", code);
                onSyncSuccess();
            },
            [onSyncFail](const std::exception_ptr& error) {
                Engine::Log::Error("Got sync error: {0}", Engine::MessageOf(error));
                onSyncFail();
            });
}

}  // namespace Quarn::Pellando
