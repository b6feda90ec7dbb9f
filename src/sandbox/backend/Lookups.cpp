/*
 * Builds the routes that need no database. The time and the config documents are worked out anew
 * for each request, while the other handlers answer with fixed values. An exception from a handler
 * travels up to the server, which turns it into a failed answer.
 */
#include "sandbox/backend/Lookups.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

namespace Sandbox {
namespace {

Answer Configs(const std::filesystem::path& folder, const Request& request) {
    const Json body = request.Body();
    Require(body.at("availableConfigs").is_object() && body.at("deviceData").is_object(), "not a config request");
    std::error_code noFolder;
    // A missing folder sets the error code and yields an end iterator, so the answer is an empty
    // list. The set sorts by path, which keeps the documents in the same order from one request to
    // the next.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder, noFolder), {});
    // Documents that the client already holds go out too, so that editing a file is enough to try a value.
    Json documents = Json::array();
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".json") {
            continue;
        }
        // With exceptions off, broken JSON parses to a discarded value, which is not an object
        // either and so ends in the warning.
        if (Json document = Json::parse(std::ifstream(file), nullptr, false); document.is_object()) {
            documents.push_back(std::move(document));
        } else {
            Engine::Log::Warning("{} is not a JSON object; the sandbox leaves it out", file.string());
        }
    }
    return documents;
}

Answer Geo(const Request&) {
    return Json{{"country", CountryName}, {"region", ""}, {"city", ""}, {"ll", {0.0, 0.0}}, {"metro", 0}, {"zip", 0},
                {"alpha2", CountryCode}};
}

Answer NoAbTest(const Request& request) {
    request.Header("X-Profile-Id");
    return Json{{"abTestId", ""}, {"groupLabel", ""}, {"active", false}};
}

Answer EmptyList(const Request&) {
    return Json::array();
}

}  // namespace

Routes LookupRoutes(WallClock now, std::filesystem::path configFolder) {
    return {{Method::Get, "/profile/v1/time", [now](const Request&) { return Answer(Json(now())); }},
            {Method::Get, "/geo/v1", Geo},
            {Method::Get, "/ab-test/v3/assignment", NoAbTest},
            {Method::Get, "/events/v1", EmptyList},
            {Method::Get, "/referral/v1", EmptyList},
            {Method::Post, "/", std::bind_front(Configs, std::move(configFolder))}};
}

}  // namespace Sandbox
