/*
 * Starts the game again and again on one folder, with the device's files, the sandbox backend or
 * the disk damaged in between, and checks that the player's progress comes through. Progress is
 * written to the device on commit and uploaded after a delay, so a test chooses by waiting, by
 * cutting the network or by ending the game which side holds the newest copy. Quit ends a game in
 * the regular way, Kill throws away what the ending wrote, and Relaunch starts on whatever the
 * folder holds then. A new player has 500 coins, so 507 after Earn(7) means that nothing was lost
 * or counted twice.
 */
#include "engine/core/Files.h"
#include "foundation/configs/ConfigsRepository.h"
#include "foundation/connection/ServiceConnectionInfo.h"
#include "level/data/LevelSystemConfigSrc.h"
#include "profile/commit/UserProfileDataSaver.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/counters/CurrencyProgressData.h"
#include "profile/lives/LivesConfig.h"
#include "profile/progress/PurchaseProgressData.h"
#include "sandbox/backend/Database.h"
#include "tests/playtest/DatabaseWriteFaults.h"
#include "tests/support/Journey.h"
#include "tests/support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double UntilUploaded = 8;  // seconds: a probe, a login and the debounce

// The file main_cache.json has the same extension but holds the events that are not yet in a
// batch.
bool IsBatch(const fs::directory_entry& entry) {
    return entry.path().extension() == ".json" && entry.path().filename() != "main_cache.json";
}

struct StartUpJourneyTest : Testing::Journey {
    // The commit matters as much as the coins: it hands the change on for saving and upload. Even
    // Earn(0) therefore makes a new version of the profile.
    void Earn(int coins) {
        auto& currencies = game->Resolve<CurrencyProgressData>();
        currencies.AddValue(CurrencyType::Soft, coins);
        game->Resolve<UserProfileDataSaver>().CommitChanges(currencies);
    }

    // TearDown is called here so that its checks apply to each game that a test ends, and not only
    // to the last one.
    void Quit() {
        TearDown();
        game.reset();
    }

    /// What a start finds when the device has forgotten the profile.
    int CoinsOnTheBackend() {
        // The order counts: a game that is still running could write the profile file again after
        // its removal. The coins that are then found can have come only from the backend.
        Quit();
        fs::remove(profileFile);
        Relaunch();
        return Coins();
    }

    /// Stops as a kill between two frames would: what is on disk is all that the next start finds.
    void Kill() {
        // The copy is taken while the game still runs and put back once it has ended, which undoes
        // what the ending wrote or removed.
        const Testing::TemporaryFolder onDisk;
        fs::copy(folder.Path(), onDisk.Path(), fs::copy_options::recursive);
        Quit();
        fs::remove_all(folder.Path());
        fs::copy(onDisk.Path(), folder.Path(), fs::copy_options::recursive);
    }

    void RelaunchAfter(std::chrono::seconds away) {
        // The simulated clock of the next start continues from this game's time, moved on by the
        // time away.
        options.runtime.simulatedStart = Engine::UtcNow() + away;
        Relaunch();
    }

    /// Starts against a backend that is out of order, whose failures are logged as errors.
    void ExpectStoredCoinsDespite(const std::string& backendUrl) {
        // The first start uses the usual backend, and only the second one gets the broken address.
        Start({});
        Earn(7);
        options.backendUrl = backendUrl;
        Relaunch();
        EXPECT_EQ(GameState(), "GameMetaIdleState");
        EXPECT_EQ(Coins(), 507);
        // Resets directly instead of calling Quit, because the errors that this game logged are
        // expected.
        game.reset();
    }

    /// The documents' files below the profile folder, in order.
    std::set<std::string> StoredDocuments() const {
        // Counts only files ending in ".data", so copies set aside under longer names do not
        // appear. Paths have forward slashes on each platform, to match the list below.
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Path() / "profile")) {
            if (entry.is_regular_file() && entry.path().extension() == ".data") {
                files.insert(entry.path().lexically_relative(folder.Path() / "profile").generic_string());
            }
        }
        return files;
    }

    // Sorted, because the set is compared with it element by element. A new document has to be
    // added at its place in the order.
    static constexpr std::array EveryDocument = {
        "local/ads.data",          "local/agreement.data",     "local/analytics.data", "local/auth_tokens.data",
        "local/currency.data",     "local/game_settings.data", "local/geo_info.data",  "local/location_progress.data",
        "local/map_progress.data", "local/notifications.data", "local/resources.data", "server/ab_info.data",
        "server/profile.data"};

    const fs::path profileFile = folder.Path() / "profile/server/profile.data";
};

TEST_F(StartUpJourneyTest, AFirstStartRegistersAndItsProgressComesBackFromTheDeviceOrTheBackend) {
    Start({});
    const std::string id = game->Resolve<UserServerProfileData>().UserID();
    // The id in use is the one from the registration, not one that the device made up.
    EXPECT_EQ(game->Resolve<UserServerProfileData>().RegisterData().value().id, id);
    Earn(7);
    game->Wait(UntilUploaded);

    Relaunch();
    EXPECT_EQ(Coins(), 507);
    EXPECT_EQ(CoinsOnTheBackend(), 507);

    Quit();
    // This time the file exists but cannot be read, which must lead to the same result as having
    // none, with the same id.
    Engine::Files::Replace(profileFile, "rubbish");
    Relaunch();
    EXPECT_EQ(Coins(), 507);
    EXPECT_EQ(game->Resolve<UserServerProfileData>().UserID(), id);
}

TEST_F(StartUpJourneyTest, AFirstStartWritesEveryDocumentUnderItsOwnName) {
    Start({});
    EXPECT_THAT(StoredDocuments(), testing::ElementsAreArray(EveryDocument));
}

/// A file where the player's documents keep one of their folders.
struct FolderInTheWayJourneyTest : StartUpJourneyTest, testing::WithParamInterface<const char*> {};

// The parameter is a path below the save folder. The game has to move the file away before it can
// create its folder there.
TEST_P(FolderInTheWayJourneyTest, IsSetAsideWithOneWarningAndEveryDocumentIsSaved) {
    const fs::path inTheWay = folder.Path() / GetParam();
    Engine::Files::Replace(inTheWay, "rubbish");
    Start({});
    Earn(7);

    // A document that cannot be saved names its folder, and so the file in the way.
    const auto isAboutIt = [&](const std::string& line) { return line.find(inTheWay.string()) != line.npos; };
    EXPECT_EQ(std::ranges::count_if(game->Warnings(), isAboutIt), 1) << testing::PrintToString(game->Warnings());
    // Appends to the name without a separator, so "profile" becomes "profile.damaged".
    EXPECT_EQ(Engine::Files::Read(fs::path(inTheWay) += ".damaged"), "rubbish");
    EXPECT_THAT(StoredDocuments(), testing::ElementsAreArray(EveryDocument));
    // Shows that the coins had reached the disk before the game ended, and were not saved only on
    // quitting.
    Kill();
    Relaunch();
    EXPECT_EQ(Coins(), 507);
}

// The player's documents, the cached configs and the analytics batches.
INSTANTIATE_TEST_SUITE_P(, FolderInTheWayJourneyTest,
                         testing::Values("profile", "profile/local", "profile/server", "cfg", "cfg/meta", "analytics"));

/// A folder where the game keeps a file of its own.
struct FileInTheWayJourneyTest : StartUpJourneyTest, testing::WithParamInterface<const char*> {};

TEST_P(FileInTheWayJourneyTest, IsSetAsideWithOneWarningAndTheGameGoesOn) {
    const fs::path inTheWay = folder.Path() / GetParam();
    // The inner folder makes the obstacle one that cannot be removed as an empty folder, and it
    // shows later that the contents were kept.
    fs::create_directories(inTheWay / "inside");
    Start({});
    Earn(7);

    const auto isAboutIt = [&](const std::string& line) { return line.find(inTheWay.string()) != line.npos; };
    EXPECT_EQ(std::ranges::count_if(game->Warnings(), isAboutIt), 1) << testing::PrintToString(game->Warnings());
    EXPECT_TRUE(fs::is_directory(fs::path(inTheWay) += ".damaged/inside"));
    Kill();
    Relaunch();
    EXPECT_EQ(Coins(), 507);
    // The first start moved the folder away for good, so the second has nothing left to warn
    // about.
    EXPECT_THAT(game->Warnings(), testing::Not(testing::Contains(testing::Truly(isAboutIt))));
}

// The lock, the cached configs and their list, and the analytics batches, their list and the batch being filled.
INSTANTIATE_TEST_SUITE_P(, FileInTheWayJourneyTest,
                         testing::Values("lock", "cfg/aggregation", "cfg/src/AdsConfigSrc.cfg",
                                         "cfg/meta/LevelSystemConfigSrc.cfg",
                                         "analytics/0b7e15a2-7c1e-4b4e-9d3a-5f0c2a1d9e87.json",
                                         "analytics/main_cache.json", "analytics/cached_batches_ids"));

struct LevelsAddedJourneyTest : StartUpJourneyTest, testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(LevelsAddedJourneyTest, TakeAPlayerWhoRanPastTheOldLastLevelToTheFirstNewOne) {
    const auto [level, lastLevelCount, expectedLevel] = GetParam();
    Start({.level = level, .lastLevelCount = lastLevelCount});
    // With a last count of 50, level 55 goes back to 50, while 30 and 50 stay as they are.
    EXPECT_EQ(Level(), expectedLevel);
    // The number shown to the player does not go back, even where the level itself does.
    EXPECT_EQ(Stored("/LevelProgressData/visualLevel/value"), level);
    // The new count is stored, so the next start compares with this one and not with the old.
    EXPECT_EQ(Stored("/LevelProgressData/lastLevelCount/value"),
              game->Resolve<ConfigsRepository>().Pull<LevelSystemConfigSrc>()->LevelsCount());
}

// The current level, the level count that the last start saw, and the level that this start leaves.
INSTANTIATE_TEST_SUITE_P(, LevelsAddedJourneyTest,
                         testing::Values(std::array{55, 50, 50}, std::array{30, 50, 30}, std::array{50, 50, 50}));

/// A value that the game cannot take, in a newer copy on the backend that also holds a good change to its section.
struct BadBackendValue {
    const char* section;
    const char* key;  // as the warning names it
    const char* bad;  // JSON
    // A JSON pointer with its leading slash, unlike the key above, which gets its slash where it
    // is used.
    const char* changed;
    int changedTo;
};

struct BadBackendValueJourneyTest : StartUpJourneyTest, testing::WithParamInterface<BadBackendValue> {};

TEST_P(BadBackendValueJourneyTest, CostsOnlyThatValueWhichTheDeviceHoldsToo) {
    const auto& [section, key, bad, changed, changedTo] = GetParam();
    // The amounts differ from one another and from a new player's, so a value taken from the wrong
    // place shows up. The map further down repeats them.
    Start({.level = 5, .coins = 300, .stars = 4, .lives = 3, .streak = 1});
    auto& purchases = game->Resolve<PurchaseProgressData>();
    purchases.UpdatePackData("pack1_99");
    purchases.NoteGrant("transaction");
    purchases.UpdateLastPurchaseTime();
    game->Resolve<UserProfileDataSaver>().CommitChanges(purchases);
    // The backend needs its copy of this progress before the database can be edited.
    game->Wait(UntilUploaded);
    Quit();
    {
        Sandbox::Database sandbox(folder.Path() / "sandbox/sandbox.db");
        const auto rows = sandbox.Run("SELECT id, progress FROM profiles");
        ASSERT_EQ(rows.size(), 1u);
        Engine::Json progress = Engine::Json::parse(rows[0][1]);
        progress[section][Engine::Json::json_pointer(std::string("/") + key)] = Engine::Json::parse(bad);
        progress[section][Engine::Json::json_pointer(changed)] = changedTo;
        // The much higher version makes the backend's copy count as newer than the device's, so
        // that the next login takes it.
        sandbox.Run("UPDATE profiles SET version = version + 100, progress = ? WHERE id = ?",
                    {progress.dump(), rows[0][0]});
    }
    Relaunch();

    const std::string changedPointer = std::string("/") + section + changed;
    EXPECT_EQ(Stored(changedPointer), changedTo);
    const std::map<std::string, int> device = {{"/LevelProgressData/currentLevel/value", 5},
                                               {"/LevelProgressData/victoryStreak", 1},
                                               {"/CurrencyProgressData/currencies/Soft/value", 300},
                                               {"/ResourcesProgressData/resources/Star/value", 4},
                                               {"/ResourcesProgressData/resources/Life/value", 3},
                                               {"/PurchaseProgressData/purchasedPacks/pack1_99/BuyCounter", 1}};
    for (const auto& [pointer, value] : device) {
        // The changed value is left out here: in the first case the level is 7 from the backend
        // and no longer 5.
        if (pointer != changedPointer) {
            EXPECT_EQ(Stored(pointer), value) << pointer;
        }
    }
    EXPECT_TRUE(game->Resolve<PurchaseProgressData>().WasGranted("transaction"));
    EXPECT_TRUE(game->Resolve<PurchaseProgressData>().IsPayer());
    // Matches one warning and no more, so the good values of the section must pass without a word.
    EXPECT_THAT(game->Warnings(),
                testing::ElementsAre(fmt::format("The progress section {} holds an unreadable {}, and takes the "
                                                 "device's value instead",
                                                 section, key)));
}

// The bad values are a fraction, a number one above the largest 32-bit int, a text that is no
// time, an object and a null. Beside each stands a good change in the same section, which must
// arrive.
INSTANTIATE_TEST_SUITE_P(
    , BadBackendValueJourneyTest,
    testing::Values(
        BadBackendValue{"LevelProgressData", "victoryStreak", "1.5", "/currentLevel/value", 7},
        BadBackendValue{"ResourcesProgressData", "resources/Life/value", "1.5", "/resources/Star/value", 9},
        BadBackendValue{"ResourcesProgressData", "resources/Life/value", "2147483648", "/resources/Star/value", 9},
        BadBackendValue{"PurchaseProgressData", "LastPuchaseTime", "\"yesterday\"",
                        "/purchasedPacks/pack1_99/BuyCounter", 2},
        BadBackendValue{"PurchaseProgressData", "grantedTransactions", "{}", "/purchasedPacks/pack1_99/BuyCounter", 2},
        BadBackendValue{"CurrencyProgressData", "currencies/Soft/value", "null", "/currencies/Hard/value", 3}));

TEST_F(StartUpJourneyTest, ALoginThatNamesAnotherProfileKeepsTheDevicesProgressAside) {
    Start({});
    const std::string id = game->Resolve<UserServerProfileData>().UserID();
    // Without a network the seven coins exist only on the device when the login names the other
    // profile.
    game->SetNetwork(false);
    Earn(7);  // never sent
    Quit();
    {
        // The device's token now leads to another profile, which has fewer coins.
        Sandbox::Database sandbox(folder.Path() / "sandbox/sandbox.db");
        Engine::Json progress =
            Engine::Json::parse(sandbox.Run("SELECT progress FROM profiles WHERE id = ?", {id}).at(0).at(0));
        progress["CurrencyProgressData"]["currencies"]["Soft"]["value"] = 100;
        // Copies the player's row under a new id, with version 3 and the changed progress. No
        // columns are named, so the values have to follow the order of the table's columns.
        sandbox.Run("INSERT INTO profiles SELECT 'other', 3, createdAt, updatedAt, sessionId, ?, score FROM profiles "
                    "WHERE id = ?",
                    {progress.dump(), id});
        // Links the player's token to the new profile. The database is closed at the end of this
        // block, before the game opens it again.
        sandbox.Run("INSERT INTO linkedTokens VALUES (?, 'other')", {id});
    }
    Relaunch();
    EXPECT_EQ(game->Resolve<UserServerProfileData>().UserID(), "other");
    EXPECT_EQ(Coins(), 100);
    const fs::path aside = fs::path(profileFile) += ".replaced";
    EXPECT_THAT(game->Warnings(), testing::ElementsAre(testing::EndsWith("is kept as " + aside.string())));

    // What the player had won can be brought back from there.
    Quit();
    fs::rename(aside, profileFile);
    // A login would lead to the other profile again and set this one aside once more.
    options.runtime.offline = true;
    Relaunch();
    EXPECT_EQ(game->Resolve<UserServerProfileData>().UserID(), id);
    EXPECT_EQ(Coins(), 507);
}

TEST_F(StartUpJourneyTest, ChangesThatWereNeverSentSurviveEveryLogin) {
    Start({});
    Earn(1);
    // Earn(0) raises the version without touching the coins. The loop goes on until version 100,
    // so many commits meet an upload that has not finished.
    while (game->Resolve<UserServerProfileData>().Version() < 100) {  // changes land while uploads are in flight
        Earn(0);
        game->Step();
    }
    for (int expected = 502; expected < 505; ++expected) {
        Earn(1);
        // Follows the commit at once, too early for the delayed upload, so the device is ahead of
        // the backend at each login. 500 + 1 + 1 = 502 is the first expected sum.
        Relaunch();
        EXPECT_EQ(Coins(), expected);
    }
}

TEST_F(StartUpJourneyTest, APlayerWhoBeganOfflineKeepsEverythingAtTheFirstLogin) {
    options.runtime.offline = true;
    Start({});
    Earn(7);
    // Applies from the next start on. The game that is running stays offline.
    options.runtime.offline = false;
    Relaunch();
    EXPECT_EQ(Coins(), 507);
    EXPECT_EQ(CoinsOnTheBackend(), 507);
}

TEST_F(StartUpJourneyTest, WhatWasPlayedOfflineIsUploadedWhenTheProbeFindsTheBackend) {
    options.runtime.offline = true;
    Start({});
    // The first round creates the profile on the backend with 507 coins. The second finds it there
    // and adds seven more.
    for (const int expected : {507, 514}) {  // first without a profile on the backend, then with one
        game->SetNetwork(false);
        Earn(7);
        // Long enough for an upload to be tried and to fail while there is no network.
        game->Wait(UntilUploaded);
        game->SetNetwork(true);
        game->Wait(UntilUploaded);
        options.runtime.offline = false;
        EXPECT_EQ(CoinsOnTheBackend(), expected);
    }
}

TEST_F(StartUpJourneyTest, APlayerWhoBeganOfflinePaysUnderTheIdThatTheBackendGaveLater) {
    options.runtime.offline = true;
    Start({.level = 3});
    // The id that the game uses while it has never reached the backend.
    const std::string standIn = game->Resolve<UserServerProfileData>().UserID();
    game->SetNetwork(true);
    game->Wait(UntilUploaded);
    const std::string id = game->Resolve<UserServerProfileData>().UserID();
    // If both ids were the same, the check of the payment below would show nothing.
    ASSERT_NE(id, standIn);

    OpenBank();
    Buy("pack1_99");
    Quit();
    Sandbox::Database sandbox(folder.Path() / "sandbox/sandbox.db");
    const auto consumed = sandbox.Run("SELECT profileId FROM consumed");
    ASSERT_EQ(consumed.size(), 1u);
    // The backend notes for whom it consumed the payment, and this has to be the id it gave out
    // itself.
    EXPECT_EQ(consumed[0][0], id);
}

TEST_F(StartUpJourneyTest, ANetworkThatDropsAgainDuringTheLoginIsProbedAgain) {
    options.runtime.offline = true;
    Start({});
    Earn(7);
    game->Wait(UntilUploaded);
    game->SetNetwork(true);
    // Waits no longer than until the probe reports the backend. The network is then cut at once,
    // before the login has had time to finish.
    Await([&] { return game->Resolve<ServiceConnectionInfo>().GetAvailability(ServiceType::Profile); }, "the probe");
    game->SetNetwork(false);
    game->Wait(UntilUploaded);

    game->SetNetwork(true);
    game->Wait(UntilUploaded);
    options.runtime.offline = false;
    EXPECT_EQ(CoinsOnTheBackend(), 507);
}

TEST_F(StartUpJourneyTest, LosingTheSandboxCostsNothing) {
    Start({});
    Earn(7);
    game->Wait(UntilUploaded);
    Quit();
    // Removes the backend's database and the store's file together, so only the device still knows
    // the player.
    fs::remove_all(folder.Path() / "sandbox");
    Relaunch();
    EXPECT_EQ(Coins(), 507);
}

/// A file or a folder where the sandbox keeps the other.
struct InTheWay {
    const char* path;
    bool isFolder;
};

struct SandboxInTheWayJourneyTest : StartUpJourneyTest, testing::WithParamInterface<InTheWay> {};

TEST_P(SandboxInTheWayJourneyTest, IsSetAsideWithOneWarningAndTheSandboxWorks) {
    const fs::path inTheWay = folder.Path() / GetParam().path;
    // The sandbox is blocked at its folder or at one of its files, and each obstacle is of the
    // opposite kind.
    if (GetParam().isFolder) {
        fs::create_directories(inTheWay / "inside");
    } else {
        Engine::Files::Replace(inTheWay, "rubbish");
    }
    Start({});
    OpenBank();
    Buy("noads3_99");  // paid in the sandbox store, and checked by the sandbox backend
    Tap("Close");
    Earn(7);
    game->Wait(UntilUploaded);

    const auto isAboutIt = [&](const std::string& line) { return line.find(inTheWay.string()) != line.npos; };
    EXPECT_EQ(std::ranges::count_if(game->Warnings(), isAboutIt), 1) << testing::PrintToString(game->Warnings());
    // Forgets the device's profile first, so the coins show that the sandbox database was set up
    // and written behind the obstacle.
    EXPECT_EQ(CoinsOnTheBackend(), 507);
}

INSTANTIATE_TEST_SUITE_P(, SandboxInTheWayJourneyTest,
                         testing::Values(InTheWay{"sandbox", false}, InTheWay{"sandbox/sandbox.db", true},
                                         InTheWay{"sandbox/store.json", true}));

TEST_F(StartUpJourneyTest, AVersionThatTheBackendNoLongerAcceptsIsAskedToUpdate) {
    // Raises the lowest accepted version to 99.0, above the game's own, in a file that is there
    // before the sandbox first starts.
    Engine::Files::Replace(
        folder.Path() / "sandbox/configs/version.json",
        R"({"id": "v2", "key": "MinimumClientVersion", "version": 2, "value": {"version": "99.0"}})");
    Start({});
    AwaitWindow("UpdateWindow");
    Picture("update");
    EXPECT_FALSE(CanTap("MainMenuWindow.Play"));
}

TEST_F(StartUpJourneyTest, AnAbsentBackendDoesNotKeepThePlayerOut) {
    // The server lives only until the end of this statement, so its address leads to a port where
    // nobody answers.
    const std::string abandonedUrl = Testing::ScriptedServer().Url();
    ExpectStoredCoinsDespite(abandonedUrl);
}

struct BrokenBackendJourneyTest : StartUpJourneyTest, testing::WithParamInterface<Testing::ScriptedServer::Answer> {};

TEST_P(BrokenBackendJourneyTest, DoesNotKeepThePlayerOut) {
    Testing::ScriptedServer backend;
    backend.UsuallyAnswers(GetParam());
    ExpectStoredCoinsDespite(backend.Url());
}

using Answer = Testing::ScriptedServer::Answer;
// No answer at all, a server error, a text that is neither JSON nor valid UTF-8, an object without
// the expected fields, and a list where an object belongs.
INSTANTIATE_TEST_SUITE_P(, BrokenBackendJourneyTest,
                         testing::Values(Answer{.hangs = true}, Answer{.status = 500}, Answer{"<html>\xff"},
                                         Answer{"{}"}, Answer{"[null, 3]"}));

TEST_F(StartUpJourneyTest, AFullDiskWithoutTheSandboxDatabaseIsSaidOnceAndTheSandboxComesBackWithRoom) {
    options.runtime.offline = true;             // so that nothing is asked of the sandbox while the disk is full
    expectedError = "No space left on device";  // the analytics batches say so in their way
    Start({});
    Earn(7);
    Quit();
    // Without the file the sandbox has to create its database, which the full disk does not allow.
    fs::remove(folder.Path() / "sandbox/sandbox.db");
    bool isFull = true;
    // Files and the database are written in different ways, so each needs its own fault. Both ask
    // isFull again at each write, and changing it frees the disk at once.
    const Engine::Files::FaultInjection disk([&] { return isFull; });
    const DatabaseWriteFaults database([&] { return isFull; });
    Relaunch();

    EXPECT_EQ(GameState(), "GameMetaIdleState");
    EXPECT_EQ(Coins(), 507);
    const auto isAboutIt = [](const std::string& line) {
        return line.find("sandbox") != line.npos && line.find("disk is full") != line.npos;
    };
    // One warning, although the sandbox may find the disk full more than once.
    EXPECT_EQ(std::ranges::count_if(game->Warnings(), isAboutIt), 1) << testing::PrintToString(game->Warnings());

    isFull = false;
    game->SetNetwork(true);
    game->Wait(UntilUploaded);
    options.runtime.offline = false;
    // The sandbox made its database once there was room, without another start, and the coins were
    // uploaded to it.
    EXPECT_EQ(CoinsOnTheBackend(), 507);
}

/// What the game does once the disk has room again, before it is killed.
enum class AfterTheDiskIsFreed { Plays, GoesToTheBackground, Quits };

struct FullDiskJourneyTest : StartUpJourneyTest, testing::WithParamInterface<AfterTheDiskIsFreed> {};

TEST_P(FullDiskJourneyTest, AWonLevelAndASpentLifeThatCouldNotBeSavedSurviveAKillOnceThereIsRoom) {
    options.runtime.offline = true;             // so that only the device holds the progress
    expectedError = "No space left on device";  // the analytics batches say so in their way
    Start({});
    const std::chrono::seconds lifePeriod(game->Resolve<LivesConfig>().DelayBetweenRecovering());
    bool isFull = true;
    // From here on writes fail, so the win and the lost life below exist only in memory.
    const Engine::Files::FaultInjection disk([&] { return isFull; });
    StartLevel();
    WinLevel();
    StartLevel();
    Tap("PauseGame");
    Tap("PauseWindow.GoToMenu");
    Tap("GameplayLeaveWindow.GoToMenu");  // a life is spent, and its recovery starts now
    const Engine::UtcTime lifeSpent = Engine::UtcNow();
    // What the player saw at that moment. The first entry is the level and the last the lives, as
    // the two checks below use them.
    const std::array shown = {Level(), Coins(), Stars(), Lives()};
    ASSERT_EQ(shown[0], 1);
    ASSERT_EQ(shown[3], 4);
    game->Wait(3);  // the writes are tried again, and fail again

    isFull = false;
    // Each case gives the game one chance to write what it still holds: a further try while
    // playing, going to the background, or ending.
    switch (GetParam()) {
        case AfterTheDiskIsFreed::Plays: game->Wait(1.5); break;
        case AfterTheDiskIsFreed::GoesToTheBackground: game->Background(0.1); break;
        case AfterTheDiskIsFreed::Quits: Quit(); break;
    }
    // After Quits there is no game left whose warnings could be read.
    if (game) {
        for (const std::string_view what : {"The document \"profile\"", "The preferences"}) {
            const auto isAboutIt = [&](const std::string& line) {
                // Several tries have failed by now, but each file may be reported only once.
                return line.starts_with(fmt::format("{} cannot be saved", what));
            };
            EXPECT_EQ(std::ranges::count_if(game->Warnings(), isAboutIt), 1) << what;
        }
        const auto isAboutPreferences = [](const std::string& line) { return line.find("preferences") != line.npos; };
        EXPECT_THAT(game->Errors(), testing::Not(testing::Contains(testing::Truly(isAboutPreferences))));
    }
    Kill();
    options.runtime.simulatedStart = lifeSpent + lifePeriod;  // a recovery begun afresh at this start would not be over
    Relaunch();

    // Level, coins and stars are as shown before the kill. The lives went from 4 to 5, which also
    // proves that the start of the recovery was saved.
    EXPECT_EQ((std::array{Level(), Coins(), Stars(), Lives()}), (std::array{shown[0], shown[1], shown[2], 5}));
}

INSTANTIATE_TEST_SUITE_P(, FullDiskJourneyTest,
                         testing::Values(AfterTheDiskIsFreed::Plays, AfterTheDiskIsFreed::GoesToTheBackground,
                                         AfterTheDiskIsFreed::Quits));

TEST_F(StartUpJourneyTest, LivesComeBackWhilePlayingAcrossAPauseAndAcrossARestart) {
    Start({.lives = 0});
    // A life takes 1800 seconds: 1790 + 1 is still short of it, and the ten seconds after that
    // complete it.
    game->Background(1790);
    game->Wait(1);
    EXPECT_EQ(Lives(), 0);
    game->Wait(10);
    EXPECT_EQ(Lives(), 1);

    // 4000 seconds are two periods of 1800 and 400 left over, so one life becomes three.
    RelaunchAfter(4000s);
    EXPECT_EQ(Lives(), 3);
    // 400 + 1410 = 1810, just over a period. Had the restart dropped the remainder, no life would
    // come here.
    game->Background(1410);  // with the 400 seconds left over, one more period
    game->Wait(1);
    EXPECT_EQ(Lives(), 4);

    RelaunchAfter(240h);
    // Ten days would bring far more lives, but recovery stops at five.
    EXPECT_EQ(Lives(), 5);
}

TEST_F(StartUpJourneyTest, TheGameStartsWithAnyOneFileTruncatedOrFullOfRubbish) {
    Start({.lives = 3});
    OpenBank();
    Buy("noads3_99");  // the sandbox store keeps what was bought for good
    Tap("Close");
    Earn(7);
    game->Wait(UntilUploaded);
    // Without a network the batches cannot be sent, so they remain as files to be damaged.
    game->SetNetwork(false);
    StartLevel();  // whose events stay in a batch on the device
    const fs::path analytics = folder.Path() / "analytics";
    Await([&] { return std::ranges::count_if(fs::directory_iterator(analytics), IsBatch) > 0; }, "a batch");
    Tap("PauseGame");
    Tap("PauseWindow.GoToMenu");
    Tap("GameplayLeaveWindow.GoToMenu");
    Await([&] { return fs::exists(analytics / "main_cache.json"); }, "the events after the batch");
    // Between frames the folder holds what a kill would leave, which has more kinds of file than a quit.
    const Testing::TemporaryFolder intact;
    fs::copy(folder.Path(), intact.Path(), fs::copy_options::recursive);
    Quit();

    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(intact.Path())) {
        files.push_back(entry.path().lexically_relative(intact.Path()).string());
    }
    using testing::MatchesRegex;
    // The loop below damages only what it finds, so a kind of file that was absent would go
    // untested without notice.
    EXPECT_THAT(files, testing::IsSupersetOf(std::vector<testing::Matcher<std::string>>{
                           MatchesRegex("analytics/[-0-9a-f]+\\.json"), "analytics/main_cache.json",
                           "analytics/cached_batches_ids", "cfg/aggregation", MatchesRegex("cfg/src/.*\\.cfg"),
                           MatchesRegex("cfg/meta/.*\\.cfg"), "preferences.json", "profile/local/currency.data",
                           "profile/server/profile.data", "profile/server/ab_info.data", "sandbox/sandbox.db",
                           "sandbox/store.json"}))
        << "every kind of file that the game writes is there to be damaged";

    for (const auto& entry : fs::recursive_directory_iterator(intact.Path())) {
        const fs::path file = folder.Path() / entry.path().lexically_relative(intact.Path());
        // Folders cannot be damaged in this way, and the file with the starting progress belongs
        // to the test and not to the game.
        if (!entry.is_regular_file() || file == options.startProgressFile) {
            continue;
        }
        const std::string content = Engine::Files::Read(entry.path());
        // Two kinds of damage: the first half of the real content, and 300 equal bytes that are
        // not valid UTF-8.
        for (const std::string& damage : {content.substr(0, content.size() / 2), std::string(300, '\x9c')}) {
            SCOPED_TRACE(file);
            // Restores the whole folder each time, so that one file at a time is damaged and
            // repairs by an earlier start do not carry over.
            fs::remove_all(folder.Path());
            fs::copy(intact.Path(), folder.Path(), fs::copy_options::recursive);
            Engine::Files::Replace(file, damage);
            Relaunch();
            // Holds for the profile and for the sandbox database too: when one of them is damaged,
            // the other still has the coins.
            EXPECT_EQ(Coins(), 507);
            Quit();
        }
    }
}

}  // namespace
}  // namespace Quarn::Pellando
