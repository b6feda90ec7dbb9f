/*
 * Builds the sandbox backend out of one database, three groups of endpoints that share it, and a
 * server that offers these and the lookups together.
 */
#include "sandbox/backend/Backend.h"

#include "sandbox/backend/Lookups.h"

namespace Sandbox {
namespace {

Routes Join(std::initializer_list<Routes> groups) {
    Routes all;
    for (const Routes& group : groups) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace

Backend::Backend(const std::filesystem::path& dataFolder, const WallClock& now, int port)
    : database(dataFolder / "sandbox.db"), profiles(database, now), collector(database, now), receipts(database),
      server(Join({profiles.GetRoutes(), collector.GetRoutes(), receipts.GetRoutes(),
                   LookupRoutes(now, dataFolder / "configs")}),
             port) {}

std::vector<std::string> Backend::CollectedBatches() {
    // Endpoints run on the server's workers, and the database takes one thread at a time.
    const auto lock = server.Hold();
    return collector.Batches();
}

}  // namespace Sandbox
