/*
 * Checks what surrounds a finished location: its chest, the move to the next one, the map with its
 * cards, and the finale after the last. Further tests cover the leaderboard, fed with rivals
 * written straight into the sandbox's database, and a setting that has to survive a restart.
 * Relaunch is the usual proof that something was kept, since the new game can only know what was
 * stored. The chest tests share one path through the task list, which works only for a player who
 * has built all eight items and not yet taken the chest.
 */
#include "engine/canvas/RectTransform.h"
#include "profile/commit/UserServerProfileData.h"
#include "profile/local/GameSettingsLocalData.h"
#include "sandbox/backend/Database.h"
#include "tests/support/Journey.h"
#include "ui/windows/locations/map/MapItem.h"
#include "ui/windows/menu/PlainWindows.h"
#include "velto/gui/windows/WindowsContainer.h"

#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

struct MapJourneyTest : Testing::Journey {
    // Needs a location with all items built, or no chest comes. The waits let the chest settle
    // before each picture; the first tap opens it and the second takes the rewards.
    void OpenChest() {
        Tap("ShowTasksWindow");
        AwaitWindow("GetRewardsWindow");
        game->Wait(1);
        Picture("chest-closed");
        Tap("Take");
        game->Wait(1.2);
        Picture("chest-open");
        Tap("Take");
    }

    int CurrentLocation() { return Stored("/LocationProgressData/currentLocation/value"); }
    Engine::Json Built() { return game->State()["progress"]["LocationProgressData"]["builtItemsIndexes"]; }

    // The indexes of all eight items in a location, which makes it finished.
    const std::vector<int> everything{0, 1, 2, 3, 4, 5, 6, 7};
};

TEST_F(MapJourneyTest, TheChestOfAFinishedLocationPaysOnceAndTheMapFollowsToTheNext) {
    Start({.builtItems = everything});
    OpenChest();
    // 500 coins at the start and 200 from the chest; the hints go from 3 to 4.
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(Helpers("Hint"), 4);

    Relaunch();  // before moving on
    // The chest was taken before the restart, so the same button now leads to the move and not to
    // a second chest. The coins, still 700 afterwards, confirm it.
    Tap("ShowTasksWindow");
    AwaitWindow("NextLocationWindow");
    game->Wait(5);
    Picture("next-location");
    Tap("NextLocationWindow.Continue");
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(CurrentLocation(), 1);
    EXPECT_TRUE(Built().empty());

    Tap("ShowMapWindow");
    Picture("map");
    EXPECT_TRUE(Shows("Grand Hotel"));
    EXPECT_TRUE(Shows("0%"));
    EXPECT_FALSE(Shows("Coming soon"));
}

TEST_F(MapJourneyTest, TheMapOpensOnThePlayersCardWithTheCardAboveItWholeUnderTheHeader) {
    // Opens the map, checks the position of its cards and closes it again, so it can be called
    // repeatedly. The location is the one the player is at, counted from 0.
    const auto opensWell = [&](const std::string& picture, int location) {
        SCOPED_TRACE(location);
        Tap("ShowMapWindow");
        Picture(picture);
        const auto* map = game->Resolve<Velto::GUI::WindowsContainer>().TryGetWindow<MapWindow>();
        const Engine::Box view = Engine::RectTransform::Of(*map->GetObject().Find("Cards")).ScreenBounds();
        const auto cards = map->GetObject().GetComponentsInChildren<MapItem>();
        EXPECT_EQ(cards.size(), 6u) << "five locations, and the promise of more";
        const auto bounds = [](const MapItem* card) {
            return Engine::RectTransform::Of(card->GetObject()).ScreenBounds();
        };
        // The cards are listed from the top, with the promise of more at index 0. Of six cards,
        // location 0 is at index 5 and location 1 at index 4.
        const Engine::Box players = bounds(cards[cards.size() - 1 - location]);  // the first location lies lowest
        // One pixel of slack on both sides allows for rounding.
        EXPECT_TRUE(players.min.y >= view.min.y - 1 && players.max.y <= view.max.y + 1) << "the player's card is whole";
        // A card fails only if it crosses the top edge of the view. With that edge at 800, a card
        // from 700 to 900 fails, while one from 800 to 1000 lies wholly above it and passes.
        EXPECT_TRUE(std::ranges::none_of(cards, [&](const MapItem* card) {
            return bounds(card).max.y > view.max.y + 1 && bounds(card).min.y < view.max.y - 1;
        })) << "no card runs under the header, its title hidden";
        Tap("Close");
    };
    const std::array sizes{Engine::IVec2(432, 960), Engine::IVec2(540, 960), Engine::IVec2(768, 1024)};
    for (const Engine::IVec2 size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        // Set before Start, so that the game comes up at this size.
        options.runtime.screenSize = size;
        Start({.builtItems = everything});  // a new player the first time, who comes back at each other size
        // Only in the first round is the player still at location 0, so the three sizes are tried
        // there by resizing the running game. Then the chest and Continue lead to location 1,
        // where the later rounds find the player.
        if (size == sizes[0]) {
            for (const Engine::IVec2 other : sizes) {
                game->Resize(other);
                opensWell("map-first-" + std::to_string(other.x), 0);
            }
            OpenChest();
            Tap("NextLocationWindow.Continue");
        }
        opensWell("map-" + std::to_string(size.x), 1);
    }
}

TEST_F(MapJourneyTest, FinishingTheLastLocationEndsInAPromiseOfMore) {
    // Seven of eight items are built, so the single task left finishes the last location.
    Start({.stars = 9, .location = 4, .builtItems = {0, 1, 2, 3, 4, 5, 6}});
    Tap("ShowTasksWindow");
    Tap("TaskItem.OnClick");
    // The menu has to be seen leaving first. Its tasks button can still be tapped right after the
    // purchase, so the next wait would otherwise end before the build had begun.
    Await([&] { return !HasWindow("MainMenuWindow"); }, "the build");
    Await([&] { return HasWindow("GetRewardsWindow") || CanTap("ShowTasksWindow"); }, "the chest");
    Tap("Take");
    Tap("Take");
    AwaitWindow("ContentFinishWindow");
    Picture("content-finished");
    EXPECT_GT(Coins(), 500);
    // There is nothing to move on to, so the location stays at 4, the last index.
    EXPECT_EQ(CurrentLocation(), 4);

    Tap("Close");
    Tap("ShowMapWindow");
    Picture("map-finished");
    EXPECT_TRUE(Shows("Courtyard"));
    EXPECT_TRUE(Shows("100%")) << "the last location stays in progress, with its bar full";
}

TEST_F(MapJourneyTest, TheLastChestWaitsForAPlayerWhoLeftBeforeItCame) {
    Start({.location = 4, .builtItems = everything});
    OpenChest();
    AwaitWindow("ContentFinishWindow");
    Relaunch();
    Tap("ShowTasksWindow");
    EXPECT_TRUE(HasWindow("ContentFinishWindow"));
    // The chest's 1000 coins were kept across the restart and not paid again.
    EXPECT_EQ(Coins(), 500 + 1000);
}

TEST_F(MapJourneyTest, ALocationOpenedFromTheMapIsOnlyLookedAt) {
    Start({.stars = 5, .location = 2, .builtItems = {0}});
    Tap("ShowMapWindow");
    Picture("map-building");
    EXPECT_TRUE(Shows("13%")) << "one of eight built";
    Tap("MapItem.ShowLocation");
    Picture("map-looking");
    EXPECT_FALSE(CanTap("ShowTasksWindow"));
    Tap("StopLooking");
    Tap("Close");

    Tap("ShowTasksWindow");
    game->Wait(2);
    Tap("TaskItem.OnClick");
    // Looking at a location from the map must not change where the player builds: the purchase
    // still goes to location 2, whose list grows from one item to two.
    EXPECT_EQ(CurrentLocation(), 2);
    EXPECT_EQ(Built().size(), 2u);
}

TEST_F(MapJourneyTest, TheLeaderboardListsThePlayerOrSaysWhyItListsNobody) {
    Start({.level = 7});
    // Off before the window opens, so the list can't be fetched and the message has to take its
    // place.
    game->SetNetwork(false);
    Tap("ShowLeaderboardWindow");
    Picture("leaderboard-offline");
    EXPECT_TRUE(Shows("The leaderboard can't be reached. Try again later."));
    Tap("Close");

    // Others who play on the same sandbox: three ahead of the player and two behind.
    Sandbox::Database others(folder.Path() / "sandbox/sandbox.db");
    for (const auto& [id, levels] : {std::pair{"fern", 42}, {"otto", 31}, {"mira", 18}, {"juno", 5}, {"pip", 2}}) {
        others.Run("INSERT INTO profiles VALUES (?1, 0, 0, 0, '0', '{}', ?2)", {id, levels});
    }

    game->SetNetwork(true);
    Tap("ShowLeaderboardWindow");
    Picture("leaderboard");
    for (const char* region : {"Country", "World"}) {
        Tap(region);
        EXPECT_TRUE(Shows(game->Resolve<UserServerProfileData>().SupportID()));
        // The rivals' levels together with the places around the player, who comes fourth with 7,
        // between 18 and 5.
        for (const char* shown : {"42", "31", "18", "4", "7", "5", "6", "2"}) {
            EXPECT_TRUE(Shows(shown)) << shown;
        }
    }
    Tap("Clans");
    EXPECT_TRUE(Shows("Nobody is on this list yet."));
}

TEST_F(MapJourneyTest, APlayerFarDownSeesTheTopAndTheRowsFromTheFirstPlaceAfterIt) {
    Start({.level = 7});
    Sandbox::Database others(folder.Path() / "sandbox/sandbox.db");
    for (int i = 0; i < 130; ++i) {
        // The rivals have 1000 to 1129 levels, so place p has 1130 - p: 1129 for the first and
        // 1029 for the 101st. The player's 7 come after all 130 of them.
        others.Run("INSERT INTO profiles VALUES (?1, 0, 0, 0, '0', '{}', ?2)",
                   {"rival" + std::to_string(i), std::int64_t{1000 + i}});
    }
    Tap("ShowLeaderboardWindow");
    Tap("World");
    EXPECT_TRUE(Shows("1129"));  // the first place's levels

    // Down past the top 20 and the blank row after them, to the 101st place, which begins the part around the player.
    const Engine::Vec2 size = options.runtime.screenSize;
    // Each round looks for the row first and drags the list a little further only if it isn't
    // there. The pauses let the list come to rest before the next look.
    Await(
        [&] {
            if (Shows("101")) {
                return true;
            }
            game->Press(size * Engine::Vec2(0.5f, 0.6f));
            game->Move(size * Engine::Vec2(0.5f, 0.55f));
            game->Move(size * Engine::Vec2(0.5f, 0.45f));
            game->Wait(0.3);
            game->Release();
            game->Wait(0.5);
            return false;
        },
        "the 101st place");
    EXPECT_TRUE(Shows("1029"));  // its levels
}

TEST_F(MapJourneyTest, ASwitchInTheSettingsHoldsAfterARestart) {
    Start({});
    Tap("ShowSettingsWindow");
    Tap("Switch");  // the last one
    Picture("settings");
    Tap("Close");
    Relaunch();
    // Resolved after the relaunch, since a reference from before would belong to the game that has
    // quit. The second check shows that the other switch kept its value.
    const auto& settings = game->Resolve<GameSettingsLocalData>().MainToggleSettings();
    EXPECT_FALSE(settings.at(GameSettingType::PushNotification));
    EXPECT_TRUE(settings.at(GameSettingType::AudioSfx));
}

}  // namespace
}  // namespace Quarn::Pellando
