#include "engine/core/Describe.h"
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

}  // namespace

}  // namespace Quarn::Pellando
