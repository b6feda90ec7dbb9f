#include "engine/canvas/RectTransform.h"
#include "engine/host/Application.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Journey.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {

namespace {

using Engine::Json;
using Engine::Vec2;

class TutorialJourneyTest : public Testing::Journey {
protected:
    bool Flag(TutorialTypes type, const char* flag) {
        return game->State()["progress"]["TutorialProgressData"]["tutorialProgress"][Engine::EnumName(type)][flag] ==
               true;
    }

    bool IsDue(TutorialTypes type) { return Flag(type, "NeedToShow") && !Flag(type, "WasComplete"); }
    bool IsDone(TutorialTypes type) { return Flag(type, "WasComplete") && !Flag(type, "NeedToShow"); }

    /// The spotlight is on, and leaves nothing to press but one button; this presses it.
    void Follow(const std::string& picture) {
        AwaitWindow("TutorialWindow");
        Await([&] { return !game->State()["buttons"].empty(); }, "the lifted button");
        Picture("tutorial_" + picture);
        const Json buttons = game->State()["buttons"];
        ASSERT_EQ(buttons.size(), 1u) << buttons;
        game->Click({buttons[0]["x"].get<float>(), buttons[0]["y"].get<float>()});
        game->Wait(0.5);
    }

    /// Where the units are on the screen, in spawn order.
    std::vector<Vec2> Units() {
        Json units = game->State()["units"];
        std::sort(units.begin(), units.end(), [](const Json& a, const Json& b) { return a["id"] < b["id"]; });
        std::vector<Vec2> points;
        for (const Json& unit : units) {
            points.emplace_back(unit["x"].get<float>(), unit["y"].get<float>());
        }
        return points;
    }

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
    const auto listening = game->Resolve<Engine::Application>().UrlRequested.Subscribe([&](const std::string& url) { opened.insert(url); });

    const Engine::Box terms = Engine::RectTransform::Of(*Engine::Scenes::Current().Active().Root().Find("Terms")).ScreenBounds();
    for (const float height : {0.25f, 0.5f, 0.75f}) {
        game->Click(Driver::Flip(terms.PointAt({0.45f, height})));
    }
    EXPECT_THAT(opened, testing::ElementsAre(testing::EndsWith("privacy"), testing::EndsWith("terms")));
    EXPECT_EQ(game->State()["scene"], "GDPR");
}

TEST_F(TutorialJourneyTest, TheFirstLevelAllowsOnlyTheMergeThatItShowsAndComesAgainUntilItIsWon) {
    Start({.knowsTheGame = false});
    Picture("tutorial_drag");
    const std::vector<Vec2> units = Units();
    ASSERT_EQ(units.size(), 4u);

    Drag(units[2], units[3]);
    EXPECT_EQ(Units().size(), 4u) << "the ducks wait for the apples";
    Drag(units[0], units[1]);
    EXPECT_EQ(Units().size(), 3u);
    Picture("tutorial_merged");

    game->Press(units[2]);
    game->Wait(0.2);
    EXPECT_THAT(game->State()["units"].dump(), testing::Not(testing::HasSubstr("\"dragged\":true")));
    game->Release();
    game->Wait(0.2);
    Picture("tutorial_goal");
    Drag(units[2], units[3]);
    EXPECT_EQ(Units().size(), 2u);

    Relaunch();
    EXPECT_EQ(game->State()["scene"], "TutorialGameplay");
    EXPECT_EQ(Lives(), 5);
}

TEST_F(TutorialJourneyTest, TheStreakIsExplainedOnceWhenItUnlocks) {
    Start({.level = 2, .unseen = {TutorialTypes::StreakVictory}});
    OpenBriefing();
    AwaitWindow("TutorialWindow");

    Relaunch();
    OpenBriefing();
    Follow("streak");
    AwaitWindow("StreakVictoryInfoWindow");
    EXPECT_TRUE(IsDone(TutorialTypes::StreakVictory));

    Relaunch();
    StartLevel();
}

}  // namespace

}  // namespace Quarn::Pellando
