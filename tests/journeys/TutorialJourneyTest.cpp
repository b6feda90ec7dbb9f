/*
 * Plays the tutorials in the running game through presses, drags and taps at screen points, then
 * judges the outcome from the game's JSON state and stored progress. The tests share a fixture
 * whose helpers read the tutorial flags, press the button under the spotlight, and compare the
 * spotlight's opening with the tray as the camera sees it. A derived fixture first wins one level,
 * so that the tutorial of a helper has just become due, and its tests run once per listed helper.
 * Relaunching within a test checks what survives from one run to the next.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/inject/SignalBus.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "level/boosters/BoostersLockConfig.h"
#include "level/tutorial/BoosterTutorialMap.h"
#include "level/tutorial/gameplay/TutorialGameplayHighlightItem.h"
#include "simulation/board/BoardAuthoring.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Quarn::Pellando {

namespace {

using Engine::Json;
using Engine::Vec2;

class TutorialJourneyTest : public Testing::Journey {
protected:
    // Comparing with true, rather than converting to bool, makes a null or a value of another type
    // count as false instead of throwing.
    bool Flag(TutorialTypes type, const char* flag) {
        return game->State()["progress"]["TutorialProgressData"]["tutorialProgress"][Engine::EnumName(type)][flag] ==
               true;
    }

    // IsDue and IsDone need the two flags to disagree, so a tutorial with both set, or neither, is
    // not due and not done.
    bool IsDue(TutorialTypes type) { return Flag(type, "NeedToShow") && !Flag(type, "WasComplete"); }
    bool IsDone(TutorialTypes type) { return Flag(type, "WasComplete") && !Flag(type, "NeedToShow"); }

    /// The spotlight is on, and leaves nothing to press but one button; this presses it.
    void Follow(const std::string& picture) {
        AwaitWindow("TutorialWindow");
        Await([&] { return !game->State()["buttons"].empty(); }, "the lifted button");
        Picture("tutorial_" + picture);
        const Json buttons = game->State()["buttons"];
        // ASSERT_EQ returns from this helper alone: the failure is recorded, but the calling test
        // goes on to its next line.
        ASSERT_EQ(buttons.size(), 1u) << buttons;
        game->Click({buttons[0]["x"].get<float>(), buttons[0]["y"].get<float>()});
        game->Wait(0.5);
    }

    /// Where the units are on the screen, in spawn order.
    std::vector<Vec2> Units() {
        Json units = game->State()["units"];
        // Sorting by id keeps an index tied to the same toy between calls while the set of toys is
        // unchanged. After a merge the indexes shift.
        std::sort(units.begin(), units.end(), [](const Json& a, const Json& b) { return a["id"] < b["id"]; });
        std::vector<Vec2> points;
        for (const Json& unit : units) {
            points.emplace_back(unit["x"].get<float>(), unit["y"].get<float>());
        }
        return points;
    }

    const Engine::Object& Root() { return game->Resolve<Engine::Scenes>().Active().Root(); }

    /// What the spotlight leaves clear: its cut, and the see-through middle of the frame's picture around it.
    Engine::Box SpotlightWindow() {
        constexpr float ClearBeyondCut = 96;  // reference pixels, as the picture is drawn
        // Turns reference pixels into screen pixels: at a scale of 0.5 the 96 become 48 on every
        // side of the cut.
        const float scale = Engine::Canvas::ScaleFor(Vec2(game->Resolve<Engine::Screen>().Size()));
        const Engine::Box cut = Engine::RectTransform::Of(*Root().Find("Spotlight")).ScreenBounds();
        return {cut.min - ClearBeyondCut * scale, cut.max + ClearBeyondCut * scale};
    }

    /// Whether each corner of the box lies over the tray's floor, inside its walls, seen at the toys' height.
    bool IsOverTheTray(const Engine::Box& box) {
        constexpr float ToysHeight = 0.9f;
        const auto& camera = game->Resolve<Engine::Camera>();
        const BoardAuthoring& tray = *Root().GetComponentInChildren<BoardAuthoring>();
        const Engine::Vec3 inner = tray.InnerExtents();
        const auto corner = [&](float x, float z) {
            // The factor (1, 0, 1) drops the tray's own height, so ToysHeight is measured from
            // world zero.
            return Vec2(camera.WorldToScreenPoint(tray.GetObject().Position() * Engine::Vec3(1, 0, 1) +
                                                  Engine::Vec3(x * inner.x, ToysHeight, z * inner.z)));
        };
        // The corners go round the floor in order, so that neighbours share a wall. The sign test
        // below depends on this direction; reversing it would reject points inside.
        const std::array<Vec2, 4> floor{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
        // The floor's outline on the screen is convex, so if the four corners of the box are
        // inside, the whole box is.
        return std::ranges::all_of(std::array{Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}, [&](Vec2 fraction) {
            const Vec2 point = box.PointAt(fraction);
            for (std::size_t side = 0; side < floor.size(); ++side) {
                const Vec2 edge = floor[(side + 1) % floor.size()] - floor[side];
                const Vec2 toPoint = point - floor[side];
                // The cross product is negative to the right of the wall. With edge (10, 0), a
                // point at (5, 3) from its start gives 30 and passes, while (5, -1) gives -10 and
                // fails. The -0.5 absorbs rounding; it is an area, not a distance, so along a long
                // wall it forgives a tiny fraction of a pixel.
                if (edge.x * toPoint.y - edge.y * toPoint.x < -0.5f) {  // to the right of a wall, going round
                    return false;
                }
            }
            return true;
        });
    }

    bool IsDragging() {
        const Json units = game->State()["units"];
        return std::ranges::any_of(units, [](const Json& unit) { return unit["dragged"] == true; });
    }

    // Moves in 40 equal steps, from 1/40 of the way to exactly the target: 100 to 300 goes by 5 at
    // a time. The wait after the release gives the toys time to merge or settle before a caller
    // counts them.
    void Drag(Vec2 from, Vec2 to) {
        constexpr int Frames = 40;
        game->Press(from);
        for (int frame = 1; frame <= Frames; ++frame) {
            game->Move(glm::mix(from, to, static_cast<float>(frame) / Frames));
        }
        game->Wait(0.5);
        game->Release();
        game->Wait(1);
    }
};

TEST_F(TutorialJourneyTest, BothDocumentsCanBeReadBeforeConsenting) {
    game.emplace(options);
    game->Wait(2 * Driver::FrameSeconds);
    Picture("loading");
    Await([&] { return CanTap("SignAgreement"); }, "the consent screen");
    std::set<std::string> opened;
    // The callback writes to opened by reference, so opened is declared first and outlives this
    // subscription.
    const auto listening = game->Resolve<Engine::Application>().UrlRequested.Subscribe(
        [&](const std::string& url) { opened.insert(url); });

    const Engine::Box terms =
        Engine::RectTransform::Of(*game->Resolve<Engine::Scenes>().Active().Root().Find("Terms")).ScreenBounds();
    // Tries three heights down the text, because the links' exact places are not known here.
    // Hitting one link twice does no harm, since the set keeps one copy.
    for (const float height : {0.25f, 0.5f, 0.75f}) {
        // Screen bounds and Click count y from opposite edges, hence the flip. The points in the
        // game's state need none, as Follow shows.
        game->Click(Driver::Flip(game->Resolve<Engine::Screen>(), terms.PointAt({0.45f, height})));
    }
    // The set hands out its addresses in sorted order, so this order says nothing about which link
    // was tapped first.
    EXPECT_THAT(opened, testing::ElementsAre(testing::EndsWith("privacy"), testing::EndsWith("terms")));
    EXPECT_EQ(game->State()["scene"], "GDPR");
}

TEST_F(TutorialJourneyTest, TheFirstLevelAllowsOnlyTheMergeThatItShowsAndComesAgainUntilItIsWon) {
    Start({.knowsTheGame = false});
    Picture("tutorial_drag");
    const std::vector<Vec2> units = Units();
    ASSERT_EQ(units.size(), 4u);

    // The points were read once, before the first drag, and are used again below: the ducks are
    // expected to stay where they were, so units[2] and units[3] still find them after the apples
    // merge.
    Drag(units[2], units[3]);
    EXPECT_EQ(Units().size(), 4u) << "the ducks wait for the apples";
    Drag(units[0], units[1]);
    EXPECT_EQ(Units().size(), 3u);
    Picture("tutorial_merged");

    game->Press(units[2]);
    game->Wait(0.2);
    EXPECT_FALSE(IsDragging());
    game->Release();
    game->Wait(0.2);
    Picture("tutorial_goal");
    Drag(units[2], units[3]);
    EXPECT_EQ(Units().size(), 2u);

    // The level is left with two toys on the board. Coming back must lead to the same level with
    // five lives.
    Relaunch();
    EXPECT_EQ(game->State()["scene"], "TutorialGameplay");
    EXPECT_EQ(Lives(), 5);
}

TEST_F(TutorialJourneyTest, TheSpotlightOnAToyByAWallStaysInTheTrayWithItsRingOnTheScreenAndTheToyInside) {
    // Set before Start, so that the game is created with this screen size.
    options.runtime.screenSize = {432, 960};  // where the tray reaches nearest to the sides
    Start({.knowsTheGame = false});
    const float wall = Root().GetComponentInChildren<BoardAuthoring>()->InnerExtents().x;
    const Engine::Box screen{Vec2(0), Vec2(game->Resolve<Engine::Screen>().Size())};

    for (const float side : {-1.0f, 1.0f}) {
        // Where the first merge leaves its toy when the twins meet against a side of the tray.
        const Engine::Vec3 place{side * (wall - 0.5f), 0.9f, 0};
        // Firing the signal directly puts the spotlight at a chosen place without playing a merge;
        // the step after it lets the game respond before the bounds are read.
        game->Resolve<Engine::SignalBus>().Fire(TutorialGameplayHighlightItem{true, place, {250, 250}});
        game->Step();
        SCOPED_TRACE(side);
        EXPECT_TRUE(screen.Contains(Engine::RectTransform::Of(*Root().Find("Spotlight/Frame")).ScreenBounds()));
        EXPECT_TRUE(IsOverTheTray(SpotlightWindow()));
        EXPECT_TRUE(SpotlightWindow().Contains(Vec2(game->Resolve<Engine::Camera>().WorldToScreenPoint(place))));
    }
}

TEST_F(TutorialJourneyTest, TheHandRestsWhileAToyIsHeldAndTheSpotlightFollowsTheNewToyInsideTheTray) {
    Start({.knowsTheGame = false});
    const Engine::Object& hand = *Root().Find("Hand");
    const std::vector<Vec2> units = Units();
    ASSERT_EQ(units.size(), 4u);

    // An apple held, and dragged away from its twin.
    game->Press(units[0]);
    for (int frame = 1; frame <= 40; ++frame) {
        game->Move(units[0] + Vec2(0, 4 * frame));
        if (frame > 2) {  // the drag begins a frame after the press has picked the toy
            ASSERT_TRUE(IsDragging());
            ASSERT_FALSE(hand.IsActiveSelf()) << "frame " << frame;
        }
    }
    game->Release();
    game->Step();
    // Copied rather than referenced, so that it can be compared with the hand's position half a
    // second later.
    const Engine::Vec3 restarted = hand.Position();
    game->Wait(0.5);
    EXPECT_TRUE(hand.IsActiveSelf());
    EXPECT_NE(hand.Position(), restarted) << "it shows the drag again";

    // The grapes that the apples make roll off towards a wall.
    Drag(Units()[0], Units()[1]);
    ASSERT_EQ(Units().size(), 3u);
    EXPECT_FALSE(hand.IsActiveSelf());
    for (int frame = 0; frame < 120; ++frame) {
        game->Step();
        const Json grapes = game->State()["units"][0];
        const Vec2 toy = Driver::Flip(game->Resolve<Engine::Screen>(), {grapes["x"], grapes["y"]});
        ASSERT_TRUE(IsOverTheTray(SpotlightWindow())) << "frame " << frame;
        ASSERT_TRUE(SpotlightWindow().Contains(toy)) << "frame " << frame;
    }
}

TEST_F(TutorialJourneyTest, ANewPlayerIsLedFromTheFirstStartToTheThirdWonLevel) {
    Start({.knowsTheGame = false});
    const int coinsBefore = Coins();
    EXPECT_EQ(game->Solve(), 1);
    Tap("FinishSteps");
    game->Solve();
    Tap("LevelCompleteWindow.SkipRewardAnimations");
    EXPECT_TRUE(Shows(std::to_string(Coins() - coinsBefore))) << "the window shows what the level paid";
    Tap("LevelCompleteWindow.Continue");
    AwaitState("GameMetaIdleState");
    EXPECT_EQ(game->State()["scene"], "CoreGame");
    EXPECT_TRUE(IsDone(TutorialTypes::GameplayBasics));
    EXPECT_TRUE(IsDue(TutorialTypes::Star_Use));
    EXPECT_GE(Coins(), 520);
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Level(), 0);

    Follow("tasks");
    Follow("build");
    EXPECT_EQ(Stars(), 0);
    Follow("play");
    EXPECT_TRUE(IsDone(TutorialTypes::Star_Use));
    // The last Follow has already led to the briefing, so the level is started from there instead
    // of through StartLevel.
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    WinLevel();
    // Two more wins join the one above. The star from the tutorial level was spent on building, so
    // three stars and level 3 come from these three wins.
    for (int level = 1; level < 3; ++level) {
        StartLevel();
        WinLevel();
    }

    Relaunch();
    EXPECT_EQ(game->State()["scene"], "CoreGame");
    EXPECT_TRUE(IsDue(TutorialTypes::StreakVictory));
    EXPECT_GT(Coins(), 520 + 3 * 20);
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Level(), 3);
}

TEST_F(TutorialJourneyTest, TheStreakIsExplainedOnceWhenItUnlocks) {
    Start({.level = 2, .unseen = {TutorialTypes::StreakVictory}});
    OpenBriefing();
    AwaitWindow("TutorialWindow");

    // The explanation was shown but not followed, so it must come again after a relaunch. Once
    // followed, the level below starts without another Follow.
    Relaunch();
    OpenBriefing();
    Follow("streak");
    AwaitWindow("StreakVictoryInfoWindow");
    EXPECT_TRUE(IsDone(TutorialTypes::StreakVictory));

    Relaunch();
    StartLevel();
}

/// Has just won the level before the one that unlocks a helper.
class HelperTutorialJourneyTest : public TutorialJourneyTest, public testing::WithParamInterface<GameHelper> {
protected:
    void SetUp() override {
        // Level counts from zero and the win adds one: a helper unlocking at level 5 starts from 3
        // and stands at 4 after the win. The checks around WinLevel show that this win is what
        // makes the tutorial due.
        Start({.level = BoostersLockConfig().GetUnlockLevel(helper) - 2, .unseen = {tutorial}});
        StartLevel();
        EXPECT_FALSE(IsDue(tutorial));
        WinLevel();
        EXPECT_TRUE(IsDue(tutorial));
    }

    int Stock() { return Stored("/GameHelpersProgressData/gameHelpers/" + name + "/value"); }

    // Declared before name and tutorial because members are initialised in this order and both are
    // derived from it.
    GameHelper helper = GetParam();
    std::string name = Engine::EnumName(helper);
    TutorialTypes tutorial = BoosterTutorialMap::GetTutorial(helper);
};

using BoosterTutorialJourneyTest = HelperTutorialJourneyTest;
using PreboosterTutorialJourneyTest = HelperTutorialJourneyTest;

// The two suite names are aliases of one fixture, which lets them share SetUp and still be
// instantiated with different helpers.
TEST_P(BoosterTutorialJourneyTest, HoldsTheLevelUntilTheBoosterIsTried) {
    StartLevel();
    AwaitWindow("TutorialWindow");
    // The clock must stand still and toys must stay put while the spotlight is on, so three
    // seconds of holding a toy change neither.
    const int seconds = SecondsLeft();
    game->Press(Units().back());
    game->Wait(3);
    EXPECT_FALSE(IsDragging());
    game->Release();
    EXPECT_EQ(SecondsLeft(), seconds);

    Follow(name);
    EXPECT_TRUE(IsDone(tutorial));
    EXPECT_EQ(Stock(), 2);
    game->Wait(2);
    // Compares two truths: for Freeze the clock must still show the same second, and for the other
    // helpers it must have moved on.
    EXPECT_EQ(SecondsLeft() == seconds, helper == GameHelper::Freeze);
    WinLevel();
    EXPECT_TRUE(IsDone(tutorial));
}

TEST_P(PreboosterTutorialJourneyTest, HasItChosenForTheLevel) {
    OpenBriefing();
    Follow(name);
    EXPECT_TRUE(IsDone(tutorial));
    Tap("BriefingWindow.Play");
    AwaitState("GamePlayingState");
    // Checked after the level has begun, when the chosen helper has been taken along.
    EXPECT_EQ(Stock(), 2);
}

// Names the cases after the helper instead of an index; the names must be unique within a suite
// and use only letters, digits and underscores.
const auto HelperName = [](const auto& test) { return Engine::EnumName(test.param); };
INSTANTIATE_TEST_SUITE_P(, BoosterTutorialJourneyTest,
                         testing::Values(GameHelper::PairAutoMerge, GameHelper::Hint, GameHelper::Freeze), HelperName);
INSTANTIATE_TEST_SUITE_P(, PreboosterTutorialJourneyTest, testing::Values(GameHelper::AddTime, GameHelper::Magnet),
                         HelperName);

}  // namespace

}  // namespace Quarn::Pellando
