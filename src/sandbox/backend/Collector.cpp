#include "sandbox/backend/Collector.h"

#include "sandbox/backend/Database.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

Collector::Collector(Database& database, WallClock now) : database(database), now(std::move(now)) {
    database.Define("CREATE TABLE IF NOT EXISTS batches (id TEXT PRIMARY KEY, receivedAt INTEGER, body TEXT)");
}

Routes Collector::GetRoutes() {
    // After "/collect": the environment, the project and the platform.
    return {{Method::Post, "/collect/[^/]+/[^/]+/[^/]+", std::bind_front(&Collector::Collect, this)}};
}

std::vector<std::string> Collector::Batches() {
    std::vector<std::string> batches;
    for (Database::Row& row : database.Run("SELECT body FROM batches ORDER BY rowid")) {
        batches.push_back(std::move(row[0]));
    }
    return batches;
}

Answer Collector::Collect(const Request& request) {
    const Json batch = request.Body();
    const auto id = batch.at("id").get<std::string>();
    Require(!id.empty() && batch.at("events").is_array(), "a batch needs an id and a list of events");
    database.Run("INSERT OR IGNORE INTO batches VALUES (?, ?, ?)", {id, now(), batch.dump()});
    return Json::object();
}

}  // namespace Sandbox
