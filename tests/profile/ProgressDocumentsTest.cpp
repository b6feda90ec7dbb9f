/*
 * Tests how progress documents are read, repaired, spent from and settled against the backend.
 * Stored JSON passes through the binder in two ways: values of the right type but out of range are
 * clamped when the documents are bound, and values that cannot be read are replaced one by one
 * from a fallback. Both log a warning for each repair, and the tests count those warnings to show
 * that good values are left alone. The last tests cover the stored profile, whose version decides
 * which copy wins a login and which changes an answer covers.
 */
#include "engine/core/JsonMapping.h"
#include "engine/scene/Resources.h"
#include "profile/commit/ProfileProgressBinder.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/progress/LevelProgressData.h"
#include "profile/progress/PurchaseProgressData.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

using Engine::Json;
using Velto::Backend::ProfileServerData;

// "Type" selects the class to build. The two spellings of the streak hold 1 and 2; the later key
// wins, so 2 is written under both. The fields missing from the input show their defaults, among
// them a lastLevelCount of 1 rather than 0.
TEST(ProgressDocuments, ALevelDocumentWritesItsStreakUnderBothKeysAndReadsTheLaterOne) {
    const auto document = ProfileProgressData::FromJson(
        Json::parse(R"({"Type": "LevelProgressData", "victoryStreak": 1, "VictoryStreak": 2})"));
    EXPECT_EQ(*document->ToJson(), Json::parse(R"({
        "Type": "LevelProgressData", "currentLevel": {"value": 0}, "visualLevel": {"value": 0},
        "lastLevelCount": {"value": 1}, "victoryStreak": 2, "VictoryStreak": 2,
        "victoryStreakLocked": true, "StreakVictoryLocked": true})"));
}

TEST(ProgressDocuments, OnlyWhatIsThereCanBeSpent) {
    auto coins = Engine::FromJsonText<CurrencyProgressData>(R"({"currencies": {"Soft": {"value": 100}}})");
    // Even an amount of 0 is refused for a currency that has no entry. The comparison at the end
    // shows that the refusal did not create one.
    EXPECT_FALSE(coins.TrySubtractValue(CurrencyType::Hard, 0));
    EXPECT_FALSE(coins.TrySubtractValue(CurrencyType::Soft, 101));
    // The whole balance may go: 100 - 100 leaves an entry holding 0, not a removed entry.
    EXPECT_TRUE(coins.TrySubtractValue(CurrencyType::Soft, 100));
    EXPECT_EQ(*coins.ToJson(),
              Json::parse(R"({"Type": "CurrencyProgressData", "currencies": {"Soft": {"value": 0}}})"));
}

// A case whose stored and kept values are equal must stay silent; one where they differ must warn
// exactly once.
TEST(ProgressDocuments, ValuesOutOfRangeAreBroughtIntoItWithAWarningEach) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    const struct {
        // The key is the name that the warning uses, the pointer is the place in the section's
        // JSON. For packs they differ: "BuyCounter of pack_1.99" against
        // "/purchasedPacks/pack_1.99/BuyCounter".
        const char *section, *key, *pointer;
        int stored, kept;
    } cases[] = {
        {"CurrencyProgressData", "Soft", "/currencies/Soft/value", -5, 0},
        {"CurrencyProgressData", "Hard", "/currencies/Hard/value", Max, Max},
        {"ResourcesProgressData", "Life", "/resources/Life/value", 7, 7},  // above the maximum, as after a reward
        {"ResourcesProgressData", "Star", "/resources/Star/value", -3, 0},
        {"ResourcesProgressData", "ExtraEnergy", "/resources/ExtraEnergy/value", Min, 0},
        {"GameHelpersProgressData", "Freeze", "/gameHelpers/Freeze/value", -1, 0},
        {"GameHelpersProgressData", "Hint", "/gameHelpers/Hint/value", 0, 0},
        {"LevelProgressData", "currentLevel", "/currentLevel/value", Max, LevelProgressData::MaxLevel},
        {"LevelProgressData", "visualLevel", "/visualLevel/value", -1, 0},
        {"LevelProgressData", "lastLevelCount", "/lastLevelCount/value", 0, 1},
        {"LevelProgressData", "victoryStreak", "/victoryStreak", Min, 0},
        {"LocationProgressData", "currentLocation", "/currentLocation/value", 5, 4},
        {"PurchaseProgressData", "BuyCounter of pack_1.99", "/purchasedPacks/pack_1.99/BuyCounter", -4, 1},
        {"PurchaseProgressData", "BuyCounter of pack_6.99", "/purchasedPacks/pack_6.99/BuyCounter", Max, Max},
    };
    Testing::TestEngine engine;
    Json stored = engine.Service<Engine::Resources>().LoadJson("Data/Profile/start_progress");
    for (const auto& [section, key, pointer, value, kept] : cases) {
        // Indexing by a pointer creates what is missing on the way, so a pack gets its entry even
        // if the starting progress has none.
        stored[section][Json::json_pointer(pointer)] = value;
    }
    auto progress = Engine::FromJsonText<Velto::Backend::ProfileProgress>(stored.dump());
    // Binding corrects the progress object in place and also makes the documents available in the
    // scope, which the end of the test relies on.
    ProfileProgressBinder::BindProgress(progress, engine.Scope());

    const auto warnings = engine.log.Warnings();
    for (const auto& [section, key, pointer, value, kept] : cases) {
        EXPECT_EQ(progress.Find(section)->at(Json::json_pointer(pointer)), kept) << section << pointer;
        const auto warned = std::ranges::count_if(warnings, [&](const std::string& warning) {
            // The space at the end closes the key, so "victoryStreak" would not match a warning
            // about "victoryStreakLocked".
            return warning.find(fmt::format("{} holds {} ", section, key)) != std::string::npos;
        });
        EXPECT_EQ(warned, value == kept ? 0 : 1) << section << pointer;
    }
    // Ten of the cases differ between stored and kept. The total also catches a warning about a
    // value that no case touched.
    EXPECT_EQ(warnings.size(), 10u);

    auto& level = engine.Scope().Resolve<LevelProgressData>();
    // The upper bounds hold for later changes too: the level stays at its maximum while the visual
    // level goes from 0 to 1, and a purchase counter at the largest int does not overflow.
    level.IncreaseLevel();
    EXPECT_EQ(level.currentLevel, LevelProgressData::MaxLevel);
    EXPECT_EQ(level.visualLevel, 1);
    auto& purchases = engine.Scope().Resolve<PurchaseProgressData>();
    purchases.UpdatePackData("pack_6.99");
    EXPECT_EQ(purchases.PurchasedPacks().at("pack_6.99").buyCounter, Max);
}

TEST(ProgressDocuments, AnUnreadableValueIsTakenFromTheDevicesCopyElseTheStartElseTheDefault) {
    const struct {
        const char *section, *pointer, *stored, *onDevice;  // JSON; no copy on the device when null
        const char *kept, *outcome;                         // null for a value that is left out
    } cases[] = {
        {"ResourcesProgressData", "/resources/Life/value", "1.5", "2", "2", "the device's value"},
        {"ResourcesProgressData", "/resources/Life/value", "1.5", "\"2\"", "5", "a new player's value"},
        {"ResourcesProgressData", "/resources/Life/value", "1.5", nullptr, "5", "a new player's value"},
        {"ResourcesProgressData", "/resources/Life", "null", "{\"value\": 2}", "{\"value\": 2}", "the device's value"},
        {"ResourcesProgressData", "/resources/Gold", "{\"value\": 2}", nullptr, nullptr, "its default"},
        {"LocationProgressData", "/builtItemsIndexes", "[1, \"x\"]", "[1, 2]", "[1, 2]", "the device's value"},
        {"PurchaseProgressData", "/LastPuchaseTime", "7", nullptr, "null", "a new player's value"},
        {"TutorialProgressData", "/tutorialProgress/GameplayBasics/WasComplete", "\"yes\"", "true", "true",
         "the device's value"},
        {"MapProgressData", "/Type", "\"LevelProgressData\"", nullptr, "\"MapProgressData\"", "its own name"},
    };
    for (const auto& [section, pointer, stored, onDevice, kept, outcome] : cases) {
        SCOPED_TRACE(fmt::format("{}{} {}", section, pointer, stored));
        // A new engine for each case gives an empty log, which lets the check below ask for
        // exactly one warning.
        Testing::TestEngine engine;
        const auto start = Engine::FromJsonText<Velto::Backend::ProfileProgress>(
            engine.Service<Engine::Resources>().LoadJson("Data/Profile/start_progress").dump());
        // The backend's copy has a key of its own in the section, which a section started afresh would lack.
        const auto changed = [&](const char* value, bool isBackends = true) {
            Json progress = Json::parse(Engine::ToJsonText(start));
            if (isBackends) {
                progress[section]["fromTheBackend"] = true;
            }
            if (value) {
                progress[section][Json::json_pointer(pointer)] = Json::parse(value);
            } else {
                // Erasing needs the containing object: "/resources/Gold" is split into the parent
                // "/resources" and the last key "Gold".
                progress[section][Json::json_pointer(pointer).parent_pointer()].erase(
                    Json::json_pointer(pointer).back());
            }
            return Engine::FromJsonText<Velto::Backend::ProfileProgress>(progress.dump());
        };
        auto progress = changed(stored);
        // The device's copy goes without the backend's marker. If the whole section were taken
        // from the device instead of the one value, the marker would be missing and the comparison
        // would fail.
        const auto device = onDevice ? std::optional(changed(onDevice, false)) : std::nullopt;
        ProfileProgressBinder::FillMissingSections(progress, start, device ? &*device : nullptr);

        // The rest of the section is as it was stored, and so are the other sections.
        EXPECT_EQ(Json::parse(Engine::ToJsonText(progress)), Json::parse(Engine::ToJsonText(changed(kept))));
        // The warning names the place without its leading slash, as in "resources/Life/value".
        const std::string key = std::string(pointer).substr(1);
        EXPECT_THAT(engine.log.Warnings(),
                    testing::ElementsAre(fmt::format("The progress section {} holds an unreadable {}, and takes {} "
                                                     "instead",
                                                     section, key, outcome)));
    }
}

TEST(ProgressDocuments, APurchaseDocumentRemembersTheLatestGrantsAndThoseOfEarlierVersions) {
    PurchaseProgressData purchases;
    // An empty list of grants is not written at all.
    EXPECT_FALSE(purchases.ToJson()->contains("grantedTransactions"));
    // The loop includes its bound, so one grant more than the limit is noted and the oldest, "t0",
    // has to go.
    for (std::size_t grant = 0; grant <= PurchaseProgressData::GrantsKept; ++grant) {
        purchases.NoteGrant(fmt::format("t{}", grant));
    }
    purchases.NoteGrant("t1");  // a second note changes nothing
    // Read back from text, so the checks cover what the next start would know.
    const auto stored = Engine::FromJsonText<PurchaseProgressData>(Engine::ToJsonText(purchases));
    EXPECT_FALSE(stored.WasGranted("t0"));
    EXPECT_TRUE(stored.WasGranted("t1"));
    EXPECT_TRUE(stored.WasGranted(fmt::format("t{}", PurchaseProgressData::GrantsKept)));
    EXPECT_EQ((*stored.ToJson())["grantedTransactions"].size(), PurchaseProgressData::GrantsKept);

    // Written by a version that forgot a grant once the store had its confirmation.
    const auto earlier = Engine::FromJsonText<PurchaseProgressData>(
        R"({"grantedTransactions": ["a"], "unconfirmedGrants": {"pack_1.99": "b", "pack_2.99": "a"}})");
    // "a" stands in both old fields and "b" only in the unconfirmed one. Merged without duplicates
    // they make two grants, and the old field is not written again.
    EXPECT_TRUE(earlier.WasGranted("a"));
    EXPECT_TRUE(earlier.WasGranted("b"));
    EXPECT_FALSE(earlier.ToJson()->contains("unconfirmedGrants"));
    EXPECT_EQ((*earlier.ToJson())["grantedTransactions"].size(), 2u);
}

struct StoredProfileTest : testing::Test, Testing::TestEngine {
    static ProfileServerData Profile(const std::string& id, int version, const std::string& owner) {
        ProfileServerData profile;
        profile.id = id;
        profile.version = version;
        // A section that merely names its origin, so after a settlement it tells whose progress
        // was kept.
        profile.progress.Set("Owner", std::make_shared<Json>(owner));
        return profile;
    }

    UserServerProfileData stored;
};

// Version 7 beats 5, but a tie at 5 goes to the backend. A profile of another id loses even with
// version 9. Under the id passed as "phone", the device's progress wins against a backend at
// version 0 and loses once the backend has version 1.
TEST_F(StoredProfileTest, ALoginKeepsTheNewerProgressAndAVersionThatWinsAgain) {
    struct Case {
        const char* storedId;
        int storedVersion;
        int backendVersion;
        const char* winner;
    };
    const Case cases[] = {{"p", 7, 5, "device"},      {"p", 5, 5, "backend"},    {"p", 5, 7, "backend"},
                          {"other", 9, 0, "backend"}, {"phone", 0, 0, "device"}, {"phone", 9, 1, "backend"}};
    for (const auto& [storedId, storedVersion, backendVersion, winner] : cases) {
        stored.SetProfile(Profile(storedId, storedVersion, "device"));
        stored.SettleWith(Profile("p", backendVersion, "backend"), "phone");
        EXPECT_EQ(*stored.Progress().Find("Owner"), winner);
        EXPECT_EQ(stored.UserID(), "p");
        // The kept progress must end above the backend's version exactly when the device won. For
        // "phone" at 0 against 0 that means the version has to be raised, or the next login would
        // be a tie and go to the backend.
        EXPECT_EQ(stored.Version() > backendVersion, winner == std::string("device"));
    }
}

TEST_F(StoredProfileTest, AnAnswerCoversOnlyTheChangesThatWereSent) {
    const LevelProgressData level;
    stored.SetProfile(Profile("p", 3, "device"));
    // Taken before the update, so the change that follows counts as made while the upload was
    // under way.
    const int sent = stored.ChangeCount();
    stored.UpdateProgressData(std::array<const ProfileProgressData*, 1>{&level});
    // The answer says 40, but one change was not in the request, so the version becomes 40 + 1.
    // The second answer covers all changes and its 41 is taken as it is.
    stored.AcknowledgeCommit(40, sent);
    EXPECT_EQ(stored.Version(), 41);
    stored.AcknowledgeCommit(41, stored.ChangeCount());
    EXPECT_EQ(stored.Version(), 41);
}

}  // namespace
}  // namespace Quarn::Pellando
