#pragma once

#include "sandbox/backend/Route.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Sandbox {

/// The sandbox's SQLite file. Whenever it turns out to be damaged it is set aside and an empty one takes its
/// place: the device holds the player's progress too, and uploads it again. While the disk is full, what needs a write
/// is refused as unavailable, with one warning until a write succeeds again. One thread at a time.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string>;
    using Row = std::vector<std::string>;  // every column as text; NULL is empty

    explicit Database(std::filesystem::path file);

    /// Runs a "CREATE ... IF NOT EXISTS" statement, now and in every file that replaces this one. On a full disk it
    /// runs once there is room.
    void Define(const char* sql);

    /// Runs one statement with its `?` parameters bound. Throws a `Refusal` when the disk is full, and
    /// std::runtime_error when it fails otherwise.
    std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    void Open();
    void SetAside();
    std::vector<Row> Execute(const char* sql, std::initializer_list<Parameter> parameters = {});
    void Check(int code) const;

    std::filesystem::path file;
    std::vector<const char*> schema;
    std::unique_ptr<sqlite3, Closer> connection;
    bool isFull = false;
};

}  // namespace Sandbox
