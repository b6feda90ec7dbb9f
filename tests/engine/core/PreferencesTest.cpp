/*
 * Checks that a failed save leaves the previous preferences file intact, by making each step of
 * saving fail in turn and reading the file back after every attempt.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Files.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using namespace testing;

TEST(PreferencesTest, WhicheverStepOfASaveFailsTheFileHoldsTheOldOrTheNewValueUntilASaveGetsThrough) {
    const Testing::TemporaryFolder folder;
    const Log::Recorder log;
    const std::filesystem::path file = folder.Path() / "preferences.json";
    Preferences preferences(file);
    preferences.SetString("start", "old");
    preferences.Save();
    preferences.SetString("start", "new");

    std::size_t failures = 0;
    for (bool failed = true; failed; failures += failed) {
        std::size_t step = 0;
        {
            // Fails the step whose number equals `failures`. The scope ends the injection before
            // the file is read back.
            const Files::FaultInjection faults([&] { return step++ == failures; });
            preferences.Save();
        }
        // `step` passes `failures` only if the chosen step was reached. With four steps, rounds 0
        // to 3 fail, and round 4 ends with `step` at 4 and has saved.
        failed = step > failures;
        EXPECT_EQ(preferences.IsUnsaved(), failed);
        EXPECT_EQ(Preferences(file).GetString("start"), failed ? "old" : "new") << "step " << failures;
    }

    EXPECT_GE(failures, 4u);  // open, write, flush, rename
    // Several saves failed in a row, but just one warning is written.
    EXPECT_THAT(log.Warnings(), ElementsAre(StartsWith("The preferences cannot be saved")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace Engine
