/*
 * Checks that `Files::MakeFolder` creates a whole path even when something else occupies part of
 * it. Each case puts one obstacle into a fresh temporary folder, makes the same path "a/b/c", and
 * looks at the result, the renamed obstacle and the warnings.
 */
#include "engine/core/Files.h"

#include "engine/core/Log.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// What stands at `path` below an empty folder before `MakeFolder("a/b/c")`.
struct InTheWay {
    const char* path;
    enum { Nothing, File, LinkToNowhere, LinkToAFolder } kind;
    bool isSetAside;
};

TEST(FilesTest, MakeFolderSetsAsideWhatStandsWhereOneOfItsFoldersBelongs) {
    for (const auto [path, kind, isSetAside] : {
             InTheWay{"a", InTheWay::Nothing, false},
             InTheWay{"a/b/c", InTheWay::File, true},
             InTheWay{"a", InTheWay::File, true},
             InTheWay{"a/b", InTheWay::LinkToNowhere, true},
             InTheWay{"a", InTheWay::LinkToAFolder, false},
         }) {
        SCOPED_TRACE(path);
        const Testing::TemporaryFolder folder;
        // A recorder for each case keeps the warnings of one case out of the count of the next.
        const Log::Recorder log;
        const fs::path inTheWay = folder.Path() / path;
        fs::create_directories(inTheWay.parent_path());
        switch (kind) {
            case InTheWay::Nothing: break;
            case InTheWay::File: Files::Replace(inTheWay, "rubbish"); break;
            case InTheWay::LinkToNowhere: fs::create_symlink(folder.Path() / "nowhere", inTheWay); break;
            // A link that leads to a real folder serves as one, so it stays in place and no
            // warning is due.
            case InTheWay::LinkToAFolder:
                fs::create_directory(folder.Path() / "elsewhere");
                fs::create_directory_symlink(folder.Path() / "elsewhere", inTheWay);
                break;
        }

        Files::MakeFolder(folder.Path() / "a/b/c");

        EXPECT_TRUE(fs::is_directory(folder.Path() / "a/b/c"));
        // `+=` appends to the last name without a separator, so "a/b/c" gives "a/b/c.damaged"
        // beside it.
        const fs::path aside = fs::path(inTheWay) += ".damaged";
        // `symlink_status` looks at the link itself. A plain `exists` would follow the link to
        // nowhere and report it as missing.
        EXPECT_EQ(fs::exists(fs::symlink_status(aside)), isSetAside);
        EXPECT_THAT(log.Warnings(), SizeIs(isSetAside ? 1 : 0));
        if (kind == InTheWay::File) {
            EXPECT_EQ(Files::Read(aside), "rubbish");
        }
    }
}

}  // namespace
}  // namespace Engine
