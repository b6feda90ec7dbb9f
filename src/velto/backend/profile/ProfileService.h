#pragma once

#include "velto/backend/BackendService.h"
#include "velto/backend/profile/ProfileServerData.h"
#include "velto/backend/profile/VendorToken.h"

namespace Velto::Backend {

struct RegisterArgs {
    VendorToken vendorToken;
    std::string gameVersion;
};

struct SessionArgs {
    std::string profileId;
    std::string sessionId;
};

struct CommitArgs {
    ProfileProgress profileProgress;
    std::string profileId;
    std::string sessionId;
    int commitId = 0;
};

struct SyncArgs {
    std::string profileId;
    VendorToken token;
};

/// The requests about the player's profile. It neither retries nor logs a failure; its callers do.
class ProfileService : public BackendService,
                       public IRequester<RegisterData, RegisterArgs>,
                       public IRequester<LoginResponse, std::vector<VendorToken>>,
                       public IRequester<CommitResponse, CommitArgs>,
                       public IRequester<std::string, SessionArgs> {
public:
    /// Makes a profile that holds the start progress.
    Engine::Promise<RegisterData> Register(const RegisterArgs& args);
    Engine::Promise<LoginResponse> Login(const std::vector<VendorToken>& tokens);
    /// Answers the new session id, exactly as the backend wrote it.
    Engine::Promise<std::string> StartSession(const SessionArgs& args);
    Engine::Promise<CommitResponse> CommitProgress(const CommitArgs& args);
    /// Links a further token to the profile.
    Engine::Promise<int> Sync(const SyncArgs& args);

    Engine::Promise<RegisterData> Request(const RegisterArgs& args) override { return Register(args); }
    Engine::Promise<LoginResponse> Request(const std::vector<VendorToken>& tokens) override { return Login(tokens); }
    Engine::Promise<CommitResponse> Request(const CommitArgs& args) override { return CommitProgress(args); }
    Engine::Promise<std::string> Request(const SessionArgs& args) override { return StartSession(args); }
    Engine::Promise<int> Request(const SyncArgs& args) { return Sync(args); }

private:
    Engine::Injected<Engine::Resources> resources;
};

}  // namespace Velto::Backend
