#include "tests/playtest/DatabaseWriteFaults.h"

#include "sandbox/backend/Database.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {
namespace {

// The playtest driver's kills count on this: a database write that the knife refuses must not reach the file.
TEST(DatabaseWriteFaultsTest, RefusesTheDatabasesWritesOnlyWhileItLives) {
    DatabaseWriteFaults::Prepare();
    Testing::TemporaryFolder folder;
    Sandbox::Database database(folder.Path() / "notes.db");
    database.Define("CREATE TABLE IF NOT EXISTS notes (text TEXT)");
    database.Run("INSERT INTO notes VALUES ('before')");
    {
        int asked = 0;
        const DatabaseWriteFaults faults([&] { return ++asked > 0; });
        EXPECT_THROW(database.Run("INSERT INTO notes VALUES ('refused')"), std::runtime_error);
        EXPECT_GT(asked, 0);
    }
    database.Run("INSERT INTO notes VALUES ('after')");

    Sandbox::Database reopened(folder.Path() / "notes.db");
    const auto rows = reopened.Run("SELECT text FROM notes ORDER BY rowid");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "before");
    EXPECT_EQ(rows[1][0], "after");
}

}  // namespace
}  // namespace Quarn::Pellando
