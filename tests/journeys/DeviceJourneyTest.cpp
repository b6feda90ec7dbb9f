/*
 * Checks what reaches the device around the game: the sounds playing, the pending notifications,
 * the store and the keyboard. The tests drive the windows as a player does and then ask the audio,
 * the sandbox notification centre or the canvas for the outcome. Developer keys are an option that
 * must be set before the game is launched.
 */
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "sandbox/device/SandboxNotificationCentre.h"
#include "tests/support/Journey.h"
#include "velto/gui/GuiInstaller.h"

#include <gmock/gmock.h>

namespace Quarn::Pellando {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

struct DeviceJourney : Testing::Journey {
    std::vector<std::string> Playing() { return game->Resolve<Engine::Audio>().PlayingEvents(); }

    /// What still plays once the effects have died away.
    std::vector<std::string> Loops() {
        game->Wait(10);
        return Playing();
    }

    Engine::Object& MainCanvas() {
        return game->Scope().Resolve<Engine::Canvas>(Velto::GUI::GuiInstaller::MainCanvasId).GetObject();
    }

    void PressKey(char key) {
        game->Resolve<Engine::Input>().PressKey(key);
        // One frame at sixty a second gives the game a chance to read the key.
        game->Wait(1.0 / 60);
    }

    void TapSwitch(std::string_view row) {
        // Canvas positions grow upwards and clicks are measured from the top, so y is turned over:
        // 300 on a screen 1000 high is clicked at 700. The pause window must be open, since no
        // Find is checked here.
        const Engine::Vec3 place = MainCanvas().Find("PauseWindow")->Find(row)->Find("Switch")->Position();
        game->Click({place.x, static_cast<float>(game->Resolve<Engine::Screen>().Height()) - place.y});
    }
};

TEST_F(DeviceJourney, TheTuneAndTheAmbienceFollowThePlayerThroughALevel) {
    const auto ofTheMenu = UnorderedElementsAre(EndsWith("music_meta"), EndsWith("ambience/castle"));
    Start({});
    EXPECT_THAT(Loops(), ofTheMenu);

    StartLevel();
    EXPECT_THAT(Loops(), UnorderedElementsAre(EndsWith("music_core"), EndsWith("level_outdoor")));
    game->Solve(1);
    // Asks for Playing, not Loops, whose ten seconds of waiting would let the merge sound end.
    EXPECT_THAT(Playing(), Contains(HasSubstr("/merge/")));

    WinLevel();
    EXPECT_THAT(Loops(), ofTheMenu);
}

TEST_F(DeviceJourney, ThePauseWindowsSwitchesStopAndRestartTheLoops) {
    Start({});
    StartLevel();
    Tap("Pause");
    TapSwitch("Music");
    // Each switch governs one loop: Music the tune, Sound the ambience. With both off nothing is
    // left, and turning Music on again brings back the tune alone.
    EXPECT_THAT(Loops(), ElementsAre(EndsWith("level_outdoor")));
    TapSwitch("Sound");
    EXPECT_THAT(Loops(), IsEmpty());
    TapSwitch("Music");
    EXPECT_THAT(Loops(), ElementsAre(EndsWith("music_core")));
}

TEST_F(DeviceJourney, TheCheatsComeOutWithTheDeveloperKeysAndTheirNotificationsReplaceOneOfEachKind) {
    Start({});
    StartLevel();
    Tap("PauseGame");
    EXPECT_FALSE(CanTap("PauseWindow.ShowCheatsWindow"));

    options.runtime.developerKeys = true;
    Relaunch();
    // Taken after the relaunch, so that it belongs to the game now running.
    const auto& centre = game->Resolve<Sandbox::SandboxNotificationCentre>();
    StartLevel();
    Tap("PauseGame");
    Picture("pause_with_cheats");
    for (int opening = 0; opening < 2; ++opening) {
        Tap("PauseWindow.ShowCheatsWindow");
        AwaitWindow("CheatsWindow");
        Picture("cheats");
        game->Wait(1);
        // Opening the cheats leaves four notifications pending, and the second opening still finds
        // 4, not 8, because the new ones replace the old.
        EXPECT_THAT(centre.Pending(), SizeIs(4));
        Tap("CheatsWindow.Close");
    }

    Tap("PauseWindow.ShowCheatsWindow");
    for (const char* button : {"SendNotificationDefault", "SendNotificationNews", "SendNotificationReminder"}) {
        Tap(button);
    }
    // The four from opening the window and one from each of the three buttons.
    EXPECT_THAT(centre.Pending(), SizeIs(7));
}

TEST_F(DeviceJourney, TheCheatsGrantCoinsAndLivesBuyOneBundleAndAnswerTheirKeys) {
    options.runtime.developerKeys = true;
    Start({.lives = 3});
    Tap("CommonHUDWindow.ShowSettingsWindow");
    Tap("SettingsWindow.ShowCheatsWindow");
    EXPECT_TRUE(Shows(".99 USD")) << "as the store sells it";
    Tap("CheatCommitCurrency.Add");
    // The game starts with 500 coins and the cheat adds 10000. The bundle brings 500 more, which
    // makes the 11000 below.
    Await([&] { return Shows("10500"); }, "the coins granted in memory");
    Tap("LivesChangerView.SubtractValue");
    EXPECT_EQ(Lives(), 2);

    Tap("Bundle");
    Tap("SandboxStore.Confirm");
    AwaitWindow("PurchaseSuccessWindow");
    EXPECT_EQ(Coins(), 11000) << "the next write stores the granted coins too";
    Tap("Ok");

    PressKey('b');
    EXPECT_THAT(Playing(), Contains(EndsWith("build/stone")));
    Tap("CheatsWindow.Close");
    PressKey('h');
    const Engine::Object* stars = MainCanvas().Find("StarTest");
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->Children().size(), 1u);
    // Nine seconds cover the 5 s of waiting and the 3 s of flight with one to spare.
    game->Wait(9);
    EXPECT_TRUE(stars->Children().empty()) << "the star lands after 5 s and 3 s of flight";
}

}  // namespace
}  // namespace Quarn::Pellando
