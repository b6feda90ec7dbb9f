#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/scene/Resources.h"
#include "tests/support/Journey.h"
#include "tests/support/Ledger.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace Quarn::Pellando {
namespace {

constexpr int Moves = 400;
constexpr float KnifeChance = 0.02f;  // a move, that the game is killed at one of its next few writes

int MaxLives() {
    return Engine::Json::parse(std::ifstream(Engine::Resources::ShippedRoots().front() / "Configs/LivesConfig.json"))
        .at("maxValue");
}

/// Taps, drags, leaves, pulls the cable and kills the game at random, and keeps the books of what the player owns.
/// For more seeds than CI runs, set `PELLANDO_MONKEYS`; to read each move in the log beside what the game says, set
/// `PELLANDO_MONKEYS_SAY`.
struct MonkeyTest : Testing::Journey, testing::WithParamInterface<int> {
    void Launched() override {
        ledger.Listen(*game);
        isKnifeArmed = false;  // it went with the game before
    }

    void Quitting() override {
        game->Resolve<Engine::Application>().Quit();  // while the ledger hears what a quit costs
        ledger.StopListening();
        if (const auto lostAt = game->DiskLostAt()) {
            ledger.Killed(*lostAt);  // on its way out
        }
    }

    void Audit(const std::string& when) {
        KillIfTheDiskIsLost();  // or the stored progress would be what the game holds, and not what it kept
        for (const std::string& fault : ledger.Audit(game->State()["progress"])) {
            ADD_FAILURE() << when << ": " << fault;
        }
        const int lives = Lives();
        EXPECT_TRUE(lives >= 0 && lives <= maxLives) << when << ": " << lives << " lives";
    }

    /// Now and then the knife is armed for one of the next few writes, files or the sandbox's database alike. Once a
    /// write has failed nothing more is kept, as after a kill there, and the game starts again from what is stored.
    void MayKill() {
        if (!isKnifeArmed && knife.Value() < KnifeChance) {
            ArmTheKnife(12);
        }
        KillIfTheDiskIsLost();
    }

    /// Between a payment and the store's confirmation lies its grant, which must happen once, also across a kill.
    void MayKillWhilePaying() {
        if (!isKnifeArmed && knife.Value() < 0.5f) {
            ArmTheKnife(5);
        }
    }

    void ArmTheKnife(int mostWrites) {
        TearDown();  // a dead disk makes errors of its own, so the errors count up to here
        isKnifeArmed = true;
        game->LoseDiskAtWrite(knife.Range(1, mostWrites + 1));
    }

    void KillIfTheDiskIsLost() {
        if (const auto lostAt = game->DiskLostAt()) {
            Engine::Log::Info("The monkey's game is killed at a write of frame {}", *lostAt);
            options.runtime.simulatedStart = Engine::UtcNow();
            ledger.StopListening();
            game.reset();  // quitting without a disk, which is as good as not quitting
            ledger.Killed(*lostAt);
            isKnifeArmed = false;
            ++kills;
            Relaunch();
            Audit("after a kill");
        }
    }

    bool HasWayOn() {
        const Engine::Json state = game->State();
        return !state["buttons"].empty() || (state["timeScale"] > 0 && state["units"].size() > 1);
    }

    Engine::Vec2 Anywhere() {
        const float x = random.Value();
        return Engine::Vec2(x, random.Value()) * Engine::Vec2(game->Resolve<Engine::Screen>().Size());
    }

    void TapAnyButton() {
        const Engine::Json buttons = game->State()["buttons"];
        if (!buttons.empty()) {
            const Engine::Json& button =
                buttons[static_cast<std::size_t>(random.Range(0, static_cast<int>(buttons.size())))];
            Engine::Log::Info("The monkey taps {}", button.dump());
            if (button["owner"] == "SandboxStore" && button["action"] == "Confirm") {
                MayKillWhilePaying();
            }
            game->Click({button["x"].get<float>(), button["y"].get<float>()});
        }
    }

    void Drag() {
        Engine::Log::Info("The monkey drags");
        game->Press(Anywhere());
        for (int legs = random.Range(1, 4); legs > 0; --legs) {
            game->Move(Anywhere());
            game->Wait(random.Range(0.0f, 0.2f));
        }
        game->Release();
    }

    void MakeAMove() {
        const int percent = random.Range(0, 100);
        if (percent < 55) {
            TapAnyButton();
        } else if (percent < 65) {
            const Engine::Vec2 point = Anywhere();
            Engine::Log::Info("The monkey taps at {} {}", point.x, point.y);
            game->Click(point);
        } else if (percent < 75) {
            Drag();
        } else if (percent < 90) {
            const int merges = random.Range(1, 30);
            Engine::Log::Info("The monkey makes up to {} merges", merges);
            game->Solve(merges);
        } else if (percent < 93) {
            const float seconds = random.Range(0.0f, 4000.0f);
            Engine::Log::Info("The monkey leaves the game for {} s", seconds);
            game->Background(seconds);
        } else if (percent < 97) {
            const bool isOnline = random.Value() < 0.7f;
            Engine::Log::Info("The monkey turns the network {}", isOnline ? "on" : "off");
            game->SetNetwork(isOnline);
        } else if (percent < 99) {
            Engine::Log::Info("The monkey waits");
            game->Wait(40);
        } else {
            Engine::Log::Info("The monkey quits and starts the game again");
            options.runtime.simulatedStart = Engine::UtcNow();
            Relaunch();
        }
        // Often no time at all, so that taps land while windows are still coming and going.
        game->Wait(random.Value() < 0.4f ? 0 : random.Range(0.0f, 1.0f));
    }

    Engine::RandomGenerator random{static_cast<std::uint64_t>(GetParam())};
    // Apart, so that the kills leave the moves of a seed as they were up to the first of them.
    Engine::RandomGenerator knife{static_cast<std::uint64_t>(GetParam()) + 0x6b6e696665};
    bool isKnifeArmed = false;
    int kills = 0;
    int maxLives = MaxLives();
    Testing::Ledger ledger;
};

TEST_P(MonkeyTest, BreaksNothingAndAlwaysFindsAWayOn) {
    const int seed = GetParam();
    Engine::Log::SetVerbose(std::getenv("PELLANDO_MONKEYS_SAY") != nullptr);
    options.runtime.seed = seed;
    expectedError = "Network error";
    Player player =
        seed % 3 == 0
            ? Player{.knowsTheGame = false}
            : Player{.level = seed % 20, .coins = seed % 2 * 3000, .stars = 30, .knowsTheGame = seed % 3 == 1};
    player.seesOffers = true;
    Start(player);
    Audit("at the start");
    for (int move = 0; move < Moves && !HasFailure(); ++move) {
        MakeAMove();
        MayKill();
        if (move % 10 == 0) {
            Await([this] { return HasWayOn(); }, "a way on");
        }
        Audit("after move " + std::to_string(move));
        ASSERT_GE(std::min({Coins(), Stars(), Lives()}), 0);
    }

    // Every payment that the store took is granted by a start on line at the latest.
    game->SetNetwork(true);
    Relaunch();
    game->Wait(10);
    Audit("at the end");
    EXPECT_THAT(ledger.Owed(), testing::IsEmpty()) << "after " << kills << " kills";
    Engine::Log::Info("The monkey killed the game {} times", kills);
}

int MonkeyCount() {
    const char* count = std::getenv("PELLANDO_MONKEYS");
    return count ? std::atoi(count) : 3;
}

INSTANTIATE_TEST_SUITE_P(, MonkeyTest, testing::Range(0, MonkeyCount()));

}  // namespace
}  // namespace Quarn::Pellando
