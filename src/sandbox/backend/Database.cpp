/*
 * Runs SQL statements against one SQLite file, which is opened on first use and replaced when
 * damaged. Run opens the file if needed, calls Execute, and acts on the exceptions that Check
 * makes out of SQLite's result codes. Open replays the schema that Define has gathered, so a new
 * file gets its tables before the statement that caused the opening runs.
 */
#include "sandbox/backend/Database.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Sandbox {
namespace {

constexpr int BusyTimeoutMilliseconds = 1000;

struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Full : std::runtime_error {
    using runtime_error::runtime_error;
};

int Bind(sqlite3_stmt* statement, int position, const Database::Parameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter)) {
        // SQLITE_STATIC makes SQLite keep the pointer and copy nothing, so the text has to live
        // until the statement is done. It does, as the caller's parameter list outlasts Execute.
        return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(parameter));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // A NULL column gives a null pointer and a length of 0, hence an empty string. The length
        // is asked for after the text, as fetching the text may convert the value.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row.emplace_back(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(std::filesystem::path file) : file(std::move(file)) {}

void Database::Define(const char* sql) {
    try {
        Run(sql);
    } catch (const Refusal&) {
        connection.reset();  // the next statement opens the file again, and defines everything
    }
    // Added only after the run: if Run had to open the file, Open did not know this statement yet,
    // and Run has executed it itself.
    schema.push_back(sql);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
    try {
        const auto writtenBy = [&] {
            const sqlite3_int64 before = sqlite3_total_changes64(connection.get());
            std::vector<Row> rows = Execute(sql, parameters);
            // Only a statement that changed rows shows that there is room again; a read can
            // succeed on a full disk too.
            if (sqlite3_total_changes64(connection.get()) > before) {
                isFull = false;
            }
            return rows;
        };
        try {
            if (!connection) {
                Open();
            }
            return writtenBy();
        } catch (const Damaged& damage) {
            Engine::Log::Warning("The sandbox database {} is damaged ({}); starting an empty one", file.string(),
                                 damage.what());
            // There is one retry: damage found again in here leaves Run as an exception, while a
            // full disk still reaches the handler below.
            SetAside();
            Open();
            return writtenBy();
        }
    } catch (const Full& full) {
        if (!std::exchange(isFull, true)) {
            Engine::Log::Warning("The sandbox cannot store anything for now, as the disk is full: {}", full.what());
        }
        throw Refusal(Status::Unavailable, full.what());
    }
}

void Database::Open() {
    namespace fs = std::filesystem;
    Engine::Files::MakeFolder(file.parent_path());
    // A folder under this name counts as damage, so that Run sets it aside.
    if (std::error_code missing; fs::exists(file, missing) && !fs::is_regular_file(file)) {
        throw Damaged("not a file");
    }
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    // Stored before the check, as SQLite usually hands out a connection even when opening fails,
    // and that one has to be closed too.
    connection.reset(opened);
    try {
        Check(code);
        sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
        // A killed process loses nothing this way. A power cut may, which is cheaper than a disk flush per request.
        Execute("PRAGMA synchronous = OFF");
        for (const char* sql : schema) {
            Execute(sql);
        }
    } catch (...) {
        connection.reset();  // so that the next statement tries again, with the whole schema
        throw;
    }
}

void Database::SetAside() {
    connection.reset();
    Engine::Files::SetAside(file);
    // SQLite could take a leftover journal for that of the new file and play it back into it.
    std::filesystem::remove(file.string() + "-journal");
}

std::vector<Database::Row> Database::Execute(const char* sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int position = 0;
    for (const Parameter& parameter : parameters) {
        Check(Bind(statement, ++position, parameter));
    }
    std::vector<Row> rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        rows.push_back(ReadRow(statement));
    }
    Check(code);
    // The sandbox runs inside the game's process, where the collected batches would fill SQLite's page cache level
    // after level. Each statement reads its pages back from the system's file cache instead.
    sqlite3_db_release_memory(connection.get());
    return rows;
}

void Database::Check(int code) const {
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
        throw Damaged(sqlite3_errstr(code));
    }
    // The low byte is the primary code, so an extended code for a full disk would match too.
    if ((code & 0xff) == SQLITE_FULL) {
        throw Full(file.string() + ": " + sqlite3_errstr(code));
    }
    if (code != SQLITE_OK && code != SQLITE_DONE) {
        throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(connection.get()));
    }
}

}  // namespace Sandbox
