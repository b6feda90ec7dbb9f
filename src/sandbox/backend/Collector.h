#pragma once

#include "sandbox/backend/Route.h"

#include <optional>

namespace Sandbox {

class Database;

/// Takes analytics batches and keeps each once, however often it is posted. It keeps the newest of them up to a
/// bound, so that a client that posts without end cannot fill the disk.
class Collector {
public:
    static constexpr std::int64_t DefaultKeptBytes = 64 << 20;

    /// When the batches kept come to more than `keptBytes`, the oldest go, down to three quarters of it.
    Collector(Database& database, WallClock now, std::int64_t keptBytes = DefaultKeptBytes);

    Routes GetRoutes();

    /// The JSON text of every batch, in order of arrival.
    std::vector<std::string> Batches();

private:
    Answer Collect(const Request& request);
    std::int64_t CountKeptBytes();

    Database& database;
    WallClock now;
    std::int64_t keptBytesBound;
    // At least what is kept, once counted: a duplicate or a database set aside may leave it above.
    std::optional<std::int64_t> keptBytes;
};

}  // namespace Sandbox
