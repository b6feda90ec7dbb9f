/*
 * Stores posted analytics batches as text in one table and trims the oldest once their bytes pass
 * a bound. Collect checks a batch, adds its size to a running total and inserts it. The table is
 * measured only for the first batch after a start and after a trim, which spares a scan per
 * request.
 */
#include "sandbox/backend/Collector.h"

#include "sandbox/backend/Database.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

Collector::Collector(Database& database, WallClock now, std::int64_t keptBytes)
    : database(database), now(std::move(now)), keptBytesBound(keptBytes) {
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
    std::string body = batch.dump();
    if (!keptBytes) {
        // Counted before the insert, so that the new body, added below, is not counted twice.
        keptBytes = CountKeptBytes();
    }
    *keptBytes += std::ssize(body);
    database.Run("INSERT OR IGNORE INTO batches VALUES (?, ?, ?)", {id, now(), std::move(body)});
    if (*keptBytes > keptBytesBound) {
        // The sum runs from the newest batch back. With a bound of 100 and three bodies of 40
        // bytes it is 40, 80 and 120; those above 75 go, so only the newest stays.
        database.Run("DELETE FROM batches WHERE rowid IN (SELECT rowid FROM (SELECT rowid, SUM(length(CAST(body AS "
                     "BLOB))) OVER (ORDER BY rowid DESC) AS newer FROM batches) WHERE newer > ?)",
                     {keptBytesBound / 4 * 3});
        keptBytes = CountKeptBytes();
    }
    return Json::object();
}

std::int64_t Collector::CountKeptBytes() {
    return std::stoll(database.Run("SELECT COALESCE(SUM(length(CAST(body AS BLOB))), 0) FROM batches").at(0).at(0));
}

}  // namespace Sandbox
