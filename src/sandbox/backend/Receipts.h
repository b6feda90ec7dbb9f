#pragma once

#include "sandbox/backend/Route.h"

namespace Sandbox {

class Database;

/// Verifies the sandbox store's receipts, and remembers which have been consumed.
class Receipts {
public:
    explicit Receipts(Database& database);

    Routes GetRoutes();

private:
    Answer Verify(const Request& request);
    Answer Consume(const Request& request);

    Database& database;
};

}  // namespace Sandbox
