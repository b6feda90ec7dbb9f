/*
 * Covers how Profile creates, loads, saves and retries local documents, with Purse as the sample
 * document. Each Open asks the store for the document anew and shows what is on disk, even while
 * an older Purse object still holds other values. Injected faults and damaged files then show that
 * a failure leaves a complete document or the damaged original behind.
 */
#include "velto/common/documents/Profile.h"

#include "engine/core/Files.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>

namespace Velto::Common {
namespace {

using namespace testing;
namespace Files = Engine::Files;

struct Purse : LocalProfileData {
    // Differs from the field's default of 0, so a test can tell a generated document from one that
    // was merely constructed.
    void OnGenerate() override { coins = 100; }
    void OnLoaded() override { prepared = true; }

    int coins = 0;
    std::string owner = "nobody";
    // Not listed in the saved fields, so it can be true only if OnLoaded ran on this object.
    bool prepared = false;

    ENGINE_FIELDS(Purse, (), coins, owner);
};

struct ProfileTest : Test, Testing::TestEngine {
    std::shared_ptr<Purse> Open() { return store.InitLocalData<Purse>("purse"); }

    Profile store{runtime.Services().Resolve<Engine::SaveFolder>()};
    std::filesystem::path file = folder.Path() / "profile/local/purse.data";
};

TEST_F(ProfileTest, ANewDocumentIsSavedAtOnceScrambledAndReadsBack) {
    const auto purse = Open();
    EXPECT_THAT(Files::Read(file), Not(HasSubstr("coins")));
    // The same call scrambles and unscrambles, so the tests also use it to prepare files.
    EXPECT_EQ(store.EncryptOrDecrypt(Files::Read(file)), "{\n  \"coins\": 100,\n  \"owner\": \"nobody\"\n}");

    purse->owner = "Zoë 🦆";
    purse->Save();

    EXPECT_EQ(Open()->owner, "Zoë 🦆");
}

TEST_F(ProfileTest, AFileOfAnotherVersionLoadsWithoutBeingGeneratedAgain) {
    Files::Replace(file, store.EncryptOrDecrypt(R"({"coins": 7, "dropped": true})"));

    const auto purse = Open();

    // The unknown key is ignored and the absent owner keeps its default; coins would be 100 if
    // OnGenerate had run.
    EXPECT_EQ(std::tuple(purse->coins, purse->owner, purse->prepared), std::tuple(7, "nobody", true));
}

TEST_F(ProfileTest, WhicheverStepOfASaveFailsTheDocumentIsTheOldOrTheNewOne) {
    const auto purse = Open();
    purse->coins = 200;
    std::size_t failures = 0;
    // Refuses step 0, then step 1 and so on, until a save ends before the refused step is reached.
    // With four steps, failures stops at 4 and that round must read 200.
    for (bool failed = true; failed; failures += failed) {
        std::size_t step = 0;
        {
            const Files::FaultInjection faults([&] { return step++ == failures; });
            purse->Save();
        }
        failed = step > failures;
        EXPECT_EQ(Open()->coins, failed ? 100 : 200) << "step " << failures;
    }

    EXPECT_GE(failures, 4u);  // open, write, flush, rename
    EXPECT_FALSE(purse->IsUnsaved());
    // Several saves failed in a row, yet one warning is expected, so repeated failures do not fill
    // the log.
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("\"purse\" cannot be saved")));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ProfileTest, AWriteThatFailedIsMadeAgainWhenTheStoreIsAsked) {
    const auto purse = Open();
    const auto wallet = store.InitLocalData<Purse>("wallet");
    wallet->coins = 7;  // changed, but never saved: not the store's to write
    purse->coins = 200;
    bool isFull = true;
    {
        const Files::FaultInjection disk([&] { return isFull; });
        purse->Save();
        store.SaveUnsaved();
        EXPECT_TRUE(purse->IsUnsaved());
        // The fault stays installed but now lets steps pass, so the second SaveUnsaved does the
        // write that the first could not.
        isFull = false;
        store.SaveUnsaved();
    }

    EXPECT_EQ(Open()->coins, 200);
    EXPECT_EQ(store.InitLocalData<Purse>("wallet")->coins, 100);
    EXPECT_FALSE(purse->IsUnsaved());
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("\"purse\" cannot be saved")));
}

TEST_F(ProfileTest, AnUnreadableFileIsKeptAsideAndTheDefaultsTakeOver) {
    const std::vector<std::string> damaged = {"", "\xFF\xFE", store.EncryptOrDecrypt(R"({"coins": 7, "own)"),
                                              store.EncryptOrDecrypt("null"),
                                              store.EncryptOrDecrypt(R"({"owner": "x", "coins": "many"})")};
    // The last content has a valid owner, yet the result must be "nobody": a document that fails
    // halfway must not leave parts of itself behind.
    for (const std::string& content : damaged) {
        Files::Replace(file, content);
        const auto purse = Open();
        EXPECT_EQ(std::tuple(purse->coins, purse->owner), std::tuple(100, "nobody"));
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        kept.push_back(Files::Read(entry));
    }
    // All the contents must still be there, so a file set aside must not replace an earlier one.
    EXPECT_THAT(kept, IsSupersetOf(damaged));
    EXPECT_THAT(log.Warnings(), AllOf(SizeIs(damaged.size()), Each(HasSubstr("purse"))));
}

TEST_F(ProfileTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    Files::Replace(file, "damaged");
    // The faults last only while the document is opened. The Save below could therefore write, and
    // must still leave the damaged file alone.
    const auto purse = [&] {
        const Files::FaultInjection faults([] { return true; });
        return Open();
    }();

    purse->Save();

    EXPECT_EQ(Files::Read(file), "damaged");
}

TEST_F(ProfileTest, ADocumentThatTheStoreDidNotMakeIsNotSaved) {
    Purse().Save();

    EXPECT_THAT(log.Warnings(), ElementsAre("Can't save data without name! Purse"));
}

}  // namespace
}  // namespace Velto::Common
