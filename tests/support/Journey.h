#pragma once

#include "foundation/tutorial/TutorialTypes.h"
#include "tests/playtest/Driver.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace Testing {

/// Plays the real game by the pointer. A step that cannot be taken throws, and any logged error fails the test.
class Journey : public testing::Test {
protected:
    /// Where a player stands at the first start. The rest is as shipped.
    struct Player {
        int level = 0;  // counted from 0
        int coins = 500;
        int stars = 0;
        int lives = 5;
        int streak = 0;
        int location = 0;
        std::vector<int> builtItems = {};
        int helpers = 3;                                          // of each kind
        bool knowsTheGame = true;                                 // has been through every tutorial...
        std::vector<Quarn::Pellando::TutorialTypes> unseen = {};  // ...but these
        bool seesOffers = false;                                  // or else all of them are resting
        int lastLevelCount = 0;  // the level count that the last start saw; 0 for as many as are shipped
    };

    /// Starts the game, consents, and waits for the first game scene.
    void Start(const Player& player);

    /// Quits, if the game is running, and starts it again on the same save folder.
    void Relaunch();

    /// Called as soon as a game has been made, before its first frame, and before it goes.
    virtual void Launched() {}
    virtual void Quitting() {}

    /// Taps the topmost button with that action, "Owner.Action" or object name, once it can be reached.
    void Tap(const std::string& button);
    bool CanTap(const std::string& button);
    std::optional<Engine::Vec2> FindButton(const std::string& name);

    /// Waits until the window has opened, or the core game is in the state.
    void AwaitWindow(const std::string& name);
    void AwaitState(const std::string& name);
    void Await(const std::function<bool()>& condition, const std::string& what);

    bool HasWindow(const std::string& name);
    bool Shows(const std::string& text);
    std::string GameState();
    int SecondsLeft();

    /// From the menu, through the briefing, until the player may drag.
    void StartLevel();
    void OpenBriefing();

    /// Solves the running level and goes on to the menu.
    void WinLevel();

    /// In the bank, whose price buttons are named after their bundles. `Buy` also sees the purchase through.
    void OpenBank();
    void ScrollTo(const std::string& button);
    void Pay(const std::string& bundle);
    void Buy(const std::string& bundle);

    /// Pays for the lowest task of the list, and waits for the menu to return.
    void BuildOne();

    /// Takes the rewarded ad on offer, and watches it to its end.
    void WatchAd();

    /// Writes the screen as `<name>.png` when `scripts/screens` runs the journey; otherwise does nothing.
    void Picture(const std::string& name);

    /// The progress as last stored, by JSON pointer.
    int Stored(const std::string& pointer);
    int Coins() { return Stored("/CurrencyProgressData/currencies/Soft/value"); }
    int Stars() { return Stored("/ResourcesProgressData/resources/Star/value"); }
    int Lives() { return Stored("/ResourcesProgressData/resources/Life/value"); }
    int Level() { return Stored("/LevelProgressData/currentLevel/value"); }
    int Helpers(const std::string& kind) { return Stored("/GameHelpersProgressData/gameHelpers/" + kind + "/value"); }
    int Streak() { return Stored("/LevelProgressData/victoryStreak"); }

    void TearDown() override;

    /// The tests' settings, on the screen that `scripts/screens` asks for.
    static Engine::RuntimeSettings PictureSettings(const std::filesystem::path& saveFolder);

    std::string expectedError;  // an error that holds this text does not fail the test
    TemporaryFolder folder;
    Quarn::Pellando::GameOptions options{.runtime = PictureSettings(folder.Path())};
    std::optional<Quarn::Pellando::Driver> game;
};

}  // namespace Testing
