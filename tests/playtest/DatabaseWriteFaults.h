#pragma once

#include <functional>

namespace Quarn::Pellando {

/// While it lives, every write, truncation, flush and deletion of a SQLite database in this process (the sandbox's)
/// asks `shouldFail` first and fails as on a full disk. It is what `Engine::Files::FaultInjection` does for the files
/// that the engine writes, for the writes that SQLite makes by itself.
class DatabaseWriteFaults {
public:
    /// Puts the shim in place; call it before the database is opened, as an open connection keeps what it found.
    static void Prepare();

    explicit DatabaseWriteFaults(std::function<bool()> shouldFail);
    ~DatabaseWriteFaults();
    DatabaseWriteFaults(const DatabaseWriteFaults&) = delete;
    DatabaseWriteFaults& operator=(const DatabaseWriteFaults&) = delete;
};

}  // namespace Quarn::Pellando
