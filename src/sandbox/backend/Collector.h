#pragma once

#include "sandbox/backend/Route.h"

namespace Sandbox {

class Database;

/// Takes analytics batches and keeps each once, however often it is posted.
class Collector {
public:
    Collector(Database& database, WallClock now);

    Routes GetRoutes();

    /// The JSON text of every batch, in order of arrival.
    std::vector<std::string> Batches();

private:
    Answer Collect(const Request& request);

    Database& database;
    WallClock now;
};

}  // namespace Sandbox
