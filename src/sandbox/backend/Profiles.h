#pragma once

#include "sandbox/backend/Route.h"

namespace Sandbox {

class Database;

/// Player profiles: registration, login, sessions, progress commits, linked tokens, and the top list they make up.
class Profiles {
public:
    Profiles(Database& database, WallClock now);

    Routes GetRoutes();

private:
    Answer Register(const Request& request);
    Answer Login(const Request& request);
    Answer StartSession(const Request& request);
    Answer Commit(const Request& request);
    Answer LinkToken(const Request& request);
    Answer Leaderboard(const Request& request);

    /// The profile as a login answers it; refuses the request when there is none.
    Json Load(const std::string& id);
    /// The id of the profile that the token was linked to, or else of the one that it registers.
    std::string OwnerOf(const Json& token);
    bool Exists(const std::string& id);

    Database& database;
    WallClock now;
};

}  // namespace Sandbox
