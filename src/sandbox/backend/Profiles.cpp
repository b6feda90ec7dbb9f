#include "sandbox/backend/Profiles.h"

#include "engine/core/Digest.h"
#include "sandbox/backend/Database.h"
#include "sandbox/backend/Lookups.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <map>

namespace Sandbox {
namespace {

constexpr const char* ProfileHeader = "X-Profile-Id";
constexpr std::size_t ProfileIdLength = 24;
constexpr std::size_t SupportIdLength = 8;
constexpr std::size_t SessionIdLength = 32;
constexpr int LinkedCode = 200;

/// The same token always gives the same key, which is also the id of the profile that it registers. A device
/// therefore gets its old id back after the database is lost, and its own copy of the progress still counts.
std::string KeyOf(const Json& token) {
    static const std::map<std::string, const char*> IdentityFields = {
        {"Device", "vendorId"},     {"Facebook", "inputToken"}, {"GameCenter", "playerId"},
        {"GooglePlay", "authCode"}, {"GooglePlayJwt", "jwt"},   {"AppleIdJwt", "jwt"}};
    const auto type = token.at("type").get<std::string>();
    Require(IdentityFields.contains(type), "unknown token type");
    const auto identity = token.at(IdentityFields.at(type)).get<std::string>();
    Require(!identity.empty(), "the token is empty");
    return Engine::Sha256Hex(type + ":" + identity).substr(0, ProfileIdLength);
}

/// The id that other people may see: the profile id itself is all it takes to commit.
std::string SupportIdOf(const std::string& id) {
    std::string supportId = Engine::Sha256Hex("support:" + id).substr(0, SupportIdLength);
    std::ranges::transform(supportId, supportId.begin(), [](unsigned char digit) { return std::toupper(digit); });
    return supportId;
}

/// A profile scores the levels it has passed.
std::int64_t ScoreOf(const Json& progress) {
    const Json::json_pointer level("/LevelProgressData/currentLevel/value");
    return progress.contains(level) && progress[level].is_number_integer() ? progress[level].get<std::int64_t>() : 0;
}

}  // namespace

Profiles::Profiles(Database& database, WallClock now) : database(database), now(std::move(now)) {
    database.Define("CREATE TABLE IF NOT EXISTS profiles (id TEXT PRIMARY KEY, version INTEGER, createdAt INTEGER, "
                    "updatedAt INTEGER, sessionId TEXT, progress TEXT, score INTEGER)");
    database.Define("CREATE TABLE IF NOT EXISTS linkedTokens (key TEXT PRIMARY KEY, profileId TEXT)");
}

Routes Profiles::GetRoutes() {
    return {{Method::Post, "/profile/v3", std::bind_front(&Profiles::Register, this)},
            {Method::Post, "/profile/v3/tokens", std::bind_front(&Profiles::Login, this)},
            {Method::Get, "/", std::bind_front(&Profiles::StartSession, this)},
            {Method::Put, "/profile/v1", std::bind_front(&Profiles::Commit, this)},
            {Method::Post, "/profile/v2/sync", std::bind_front(&Profiles::LinkToken, this)},
            {Method::Get, "/top/v1/([^/]+)/([^/]*)", std::bind_front(&Profiles::Leaderboard, this)}};
}

Answer Profiles::Register(const Request& request) {
    const Json body = request.Body();
    const Json& token = body.at("auth");
    const Json& progress = body.at("progress");
    Require(progress.is_object(), "progress must be an object");
    const std::string id = OwnerOf(token);
    // A client also registers after a login that merely timed out; that must not reset its profile.
    if (!Exists(id)) {
        database.Run("REPLACE INTO profiles VALUES (?1, 0, ?2, ?2, '0', ?3, ?4)",
                     {id, now(), progress.dump(), ScoreOf(progress)});
    }
    return Json{{"_id", id},
                {"supportId", SupportIdOf(id)},
                {"createdAt", Load(id)["createdAt"]},
                {"vendorId", token.value("vendorId", Json(""))},
                {"adId", token.value("adId", Json(""))}};
}

Answer Profiles::Login(const Request& request) {
    const Json tokens = request.Body();
    Require(tokens.is_array(), "the body must be a list of tokens");
    for (const Json& token : tokens) {
        if (const std::string id = OwnerOf(token); Exists(id)) {
            return Json{{"tokenType", token["type"]}, {"profile", Load(id)}, {"linked", id != KeyOf(token)}};
        }
    }
    throw Refusal(Status::NotFound, "no profile has these tokens");
}

Answer Profiles::StartSession(const Request& request) {
    const std::string id = request.Header(ProfileHeader);
    const auto previous = Load(id)["lastSessionId"].get<std::string>();
    const std::string session = Engine::Sha256Hex(id + previous + std::to_string(now())).substr(0, SessionIdLength);
    database.Run("UPDATE profiles SET sessionId = ? WHERE id = ?", {session, id});
    return Answer::Text(session);
}

Answer Profiles::Commit(const Request& request) {
    // The session id is not checked: a client that played offline commits under an older one, or one of its own.
    const std::string id = request.Header(ProfileHeader);
    const std::int32_t commitId = request.QueryCount("commitId");
    const Json progress = request.Body();
    Require(progress.is_object(), "the body must be a progress map");
    Load(id);
    database.Run("UPDATE profiles SET version = ?, updatedAt = ?, progress = ?, score = ? WHERE id = ?",
                 {commitId, now(), progress.dump(), ScoreOf(progress), id});
    return Json{{"commitId", commitId}};
}

Answer Profiles::LinkToken(const Request& request) {
    const std::string id = request.Header(ProfileHeader);
    const Json token = request.Body();
    const std::string key = KeyOf(token);
    Load(id);
    // A device's token is made from its machine id, which any local user can read, and a login hands out all that
    // the sandbox knows of a profile. So nothing that a caller sends proves the profile that a token already
    // belongs to, and such a token stays where it is: moved, it would take that device into another profile.
    if (const std::string owner = OwnerOf(token); owner != id && Exists(owner)) {
        throw Refusal(Status::Conflict, "the token belongs to another profile");
    }
    database.Run("REPLACE INTO linkedTokens VALUES (?, ?)", {key, id});
    return Json(LinkedCode);
}

Answer Profiles::Leaderboard(const Request& request) {
    const std::string id = request.Header(ProfileHeader);
    const std::int32_t offset = request.QueryCount("offset");
    const std::int32_t limit = request.QueryCount("limit");
    const std::string country = request.PathGroup(2);
    Json board = {{"rank", 0}, {"deltaUpdatePeriod", 0}, {"top", Json::array()}};
    // The sandbox knows neither clans nor friends, and all its players live in one country.
    if (request.PathGroup(1) != "Players" || !(country.empty() || country == CountryCode || country == CountryName)) {
        return board;
    }
    int rank = 0;
    for (const Database::Row& row : database.Run("SELECT id, score FROM profiles ORDER BY score DESC, createdAt, id")) {
        ++rank;
        if (row[0] == id) {
            board["rank"] = rank;
        }
        if (rank > offset && rank - offset <= limit) {
            board["top"].push_back({{"userID", SupportIdOf(row[0])}, {"scores", row[1]}, {"delta", "0"}});
        }
    }
    return board;
}

Json Profiles::Load(const std::string& id) {
    if (!Exists(id)) {
        throw Refusal(Status::NotFound, "no such profile");
    }
    const Database::Row row =
        database.Run("SELECT version, updatedAt, createdAt, progress, sessionId FROM profiles WHERE id = ?", {id})
            .at(0);
    return {{"_id", id},
            {"version", std::stoll(row[0])},
            {"updatedAt", std::stoll(row[1])},
            {"createdAt", std::stoll(row[2])},
            {"commands", Json::object()},
            {"progress", Json::parse(row[3])},
            {"lastSessionId", row[4]},
            {"supportId", SupportIdOf(id)},
            {"tags", Json::object()},
            {"latestJwtPayload", ""}};
}

std::string Profiles::OwnerOf(const Json& token) {
    const std::string key = KeyOf(token);
    const auto links = database.Run("SELECT profileId FROM linkedTokens WHERE key = ?", {key});
    return links.empty() ? key : links[0][0];
}

bool Profiles::Exists(const std::string& id) {
    // SQLite does not notice damage inside a text. Such a profile counts as lost, so that it can register anew.
    return !database.Run("SELECT 1 FROM profiles WHERE id = ? AND json_valid(progress)", {id}).empty();
}

}  // namespace Sandbox
