/*
 * Runs StatStorage on a real temporary folder and judges it by what a fresh instance loads from
 * the same files. Fill appends events, with an Update after each, Save gives a filled batch a file
 * of its own, and Restart shows what Load returns by batch id. Events that were appended but never
 * saved come back under a new id. Injected file faults stand for a kill or for a single failed
 * write.
 */
#include "velto/analytics/storage/StatStorage.h"

#include "engine/core/Files.h"
#include "engine/core/Guid.h"
#include "tests/support/TestEngine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Velto::Analytics {
namespace {

using namespace testing;
namespace Files = Engine::Files;

struct StatStorageTest : Test {
    /// What a new start would post: the events' types, by batch id.
    std::map<std::string, std::string> Restart() const {
        std::map<std::string, std::string> found;
        for (const Batch& batch : StatStorage(folder).Load()) {
            const auto body = Engine::Json::parse(batch.ToJson());
            // Batches that share an id run together here, so an event held twice shows up as "aa".
            std::string& types = found[body["id"]];
            for (const auto& event : body["events"]) {
                types += event["type"].get<std::string>();
            }
        }
        return found;
    }

    /// Each letter is the type of an event; they go to disk one by one.
    static Batch Fill(StatStorage& storage, std::string_view types) {
        Batch batch{.id = Engine::NewGuid()};
        for (const char type : types) {
            // The Update inside the loop gives each event its own write, so a fault can fall
            // between two letters.
            storage.Append(*batch.events.emplace_back(std::make_shared<AnalyticsEvent>(AnalyticsEvent{{type}})));
            storage.Update();
        }
        return batch;
    }

    Engine::Log::Recorder log;
    Testing::TemporaryFolder temporary;
    std::filesystem::path folder = temporary.Path() / "analytics";
};

TEST_F(StatStorageTest, TheFilesHaveTheirAgreedForms) {
    StatStorage storage(folder);
    const Batch batch = Fill(storage, "a");
    storage.Save(batch);
    // The returned batch is dropped without a Save, so b and c stay in the main cache, one JSON
    // line each.
    Fill(storage, "bc");

    EXPECT_EQ(Files::Read(folder / (batch.id + ".json")),
              R"({"id":")" + batch.id + R"(","send_time":"","events":[{"type":"a","time":"","data":{}}]})");
    EXPECT_EQ(Files::Read(folder / "cached_batches_ids"), batch.id + "\n");
    EXPECT_EQ(Files::Read(folder / "main_cache.json"),
              "{\"type\":\"b\",\"time\":\"\",\"data\":{}}\n{\"type\":\"c\",\"time\":\"\",\"data\":{}}\n");

    storage.Delete(batch.id);
    EXPECT_THAT(Restart(), ElementsAre(Pair(Ne(batch.id), "bc")));
}

// Repeats one script, allowing one more file step each round, until a round has no step refused.
// With survivedSteps at 2, steps 0 and 1 succeed and the later ones fail.
TEST_F(StatStorageTest, AKillAtAnyStepLosesNoWrittenEventAndLeavesEachInOneBatchForGood) {
    bool killed = true;
    for (int survivedSteps = 0; killed; ++survivedSteps) {
        SCOPED_TRACE(survivedSteps);
        std::filesystem::remove_all(folder);
        std::string written;
        {
            int steps = 0;
            // The step count only grows, so killed stays true for the rest of a round; the next
            // round's first step overwrites the value carried over.
            const Files::FaultInjection kill([&] { return killed = steps++ >= survivedSteps; });
            for (const std::string_view types : {"ab", "cd"}) {
                StatStorage storage(folder);
                storage.Load();
                const Batch batch = Fill(storage, types.substr(0, 1));
                // A letter counts as written only if no step was refused so far. A kill during the
                // append of c leaves "ab" here, whether or not c reached the disk.
                written += killed ? "" : types.substr(0, 1);
                storage.Save(batch);
                Fill(storage, types.substr(1));
                written += killed ? "" : types.substr(1);
            }
        }

        const auto batches = Restart();
        std::string found;
        for (const auto& [id, types] : batches) {
            found += types;
        }
        std::ranges::sort(found);
        // The prefix shows that no written event is lost; the pattern allows each letter once at
        // most, so "abb" would fail.
        EXPECT_THAT(found, AllOf(StartsWith(written), MatchesRegex("a?b?c?d?")));
        // The ids must match too, so the id that the first start gave to cached events has to be
        // on disk already.
        EXPECT_EQ(Restart(), batches);
    }
}

TEST_F(StatStorageTest, WhatAKillLeftInTheMiddleOfAWriteIsClearedAtTheNextStart) {
    StatStorage storage(folder);
    storage.Load();
    const Batch batch = Fill(storage, "a");
    storage.Save(batch);
    const std::filesystem::path unfinished = folder / (Engine::NewGuid() + ".json.tmp");
    Files::Replace(unfinished, "{\"id\":");

    EXPECT_THAT(Restart(), ElementsAre(Pair(batch.id, "a")));
    EXPECT_FALSE(std::filesystem::exists(unfinished));
}

TEST_F(StatStorageTest, AWriteThatFailsOnceIsMadeGoodLater) {
    bool failed = true;
    for (int failingStep = 0; failed; ++failingStep) {
        SCOPED_TRACE(failingStep);
        std::filesystem::remove_all(folder);
        int steps = 0;
        StatStorage storage(folder);
        {
            const Files::FaultInjection fault([&] { return steps++ == failingStep; });
            storage.Save(Fill(storage, "ab"));
            Fill(storage, "cd");
        }
        failed = steps > failingStep;
        storage.Update();

        EXPECT_THAT(Restart(), UnorderedElementsAre(Pair(_, "ab"), Pair(_, "cd")));
        // The log spans the rounds: in the third, failingStep is 2 and three errors are expected.
        // The last round, which meets no fault, adds none.
        EXPECT_THAT(log.Errors(), SizeIs(failingStep + failed));
    }
}

TEST_F(StatStorageTest, ATornLineCostsOnlyItself) {
    // The second line is broken and the fourth cut off; the two good ones count although they lack
    // time and data.
    Files::Replace(folder / "main_cache.json", "{\"type\":\"a\"}\n{\"ty\n{\"type\":\"b\"}\n{\"type\":\"c\",\"da");

    EXPECT_THAT(Restart(), ElementsAre(Pair(_, "ab")));
}

TEST_F(StatStorageTest, TheListOfIdsCannotNameOtherFiles) {
    const std::string id = Engine::NewGuid();
    for (const std::string& name : {id, std::string("../secret"), std::string("notes")}) {
        // "../secret" lands outside the folder and "notes" inside it, so both files exist and
        // could be read if the list were followed blindly.
        Files::Replace(folder / (name + ".json"), R"({"id": ")" + name + R"(", "events": []})");
    }
    Files::Replace(folder / "cached_batches_ids",
                   fmt::format("../secret\nnotes\n\n{0}\n{0}\n{1}\n", id, Engine::NewGuid()));

    EXPECT_THAT(StatStorage(folder).Load(), ElementsAre(Field(&Batch::id, id)));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

// A folder, or a file far larger than any batch: neither was written by the game.
TEST_F(StatStorageTest, WhatStandsWhereAFileBelongsAndIsNotTheGamesIsSetAsideOnceAndNotRead) {
    const std::string stray = Engine::NewGuid();
    const struct {
        std::string name;
        bool isFolder;
    } cases[] = {
        {stray + ".json", true}, {"main_cache.json", true}, {"cached_batches_ids", true}, {stray + ".json", false}};
    for (const auto& inTheWay : cases) {
        SCOPED_TRACE(inTheWay.name);
        std::filesystem::remove_all(folder);
        Batch kept;
        {
            StatStorage storage(folder);
            storage.Load();
            kept = Fill(storage, "a");
            storage.Save(kept);
        }
        const std::filesystem::path path = folder / inTheWay.name;
        std::filesystem::remove(path);
        if (inTheWay.isFolder) {
            std::filesystem::create_directories(path / "inside");
        } else {
            const std::string events = R"({"type":"z","time":"","data":{}})";
            // The padding is spaces inside the array, so the JSON stays valid and its size must
            // rule it out. If it were read, "z" would appear in Restart.
            Files::Replace(path, fmt::format(R"({{"id":"{}","send_time":"","events":[{}{}]}})", stray, events,
                                             std::string(StatStorage::MaxBatchBytes, ' ')));
        }
        const auto isAboutIt = [&](const std::string& line) { return line.find(path.string()) != line.npos; };
        const auto warningsAboutIt = [&] { return std::ranges::count_if(log.Warnings(), isAboutIt); };
        // Two cases share the stray path and all share one log, so warnings are counted as a
        // difference.
        const auto earlierWarnings = warningsAboutIt();

        // The kept batch must load even in the case where the list of ids is itself replaced by a
        // folder.
        EXPECT_THAT(Restart(), ElementsAre(Pair(kept.id, "a")));
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(path) += ".damaged"));
        EXPECT_EQ(warningsAboutIt() - earlierWarnings, 1);
        StatStorage storage(folder);
        storage.Load();
        storage.Save(Fill(storage, "b"));
        EXPECT_EQ(warningsAboutIt() - earlierWarnings, 1);
        EXPECT_THAT(log.Errors(), IsEmpty());
    }
}

}  // namespace
}  // namespace Velto::Analytics
