/*
 * Drives the combo services and their views over one shared signal bus: a test fires merge
 * signals, lets time pass, and reads the outcome from the views' texts, the praise signals or the
 * stored reward. The constructor brings the whole arrangement up, so each test starts from a combo
 * of zero.
 */
#include "engine/canvas/Text.h"
#include "engine/core/JsonMapping.h"
#include "engine/scene/Installer.h"
#include "foundation/signals/SimulationSignals.h"
#include "foundation/signals/WindowSignals.h"
#include "level/combo/ComboConfig.h"
#include "level/combo/ComboCounter.h"
#include "level/combo/ComboRewarder.h"
#include "simulation/levels/LevelLoadSignal.h"
#include "tests/support/TestEngine.h"
#include "velto/common/updates/Updaters.h"

#include <gtest/gtest.h>

namespace Quarn::Pellando {

namespace {

using namespace Velto::Common;

/// The combo's services and views together; combos 1 to 4 last 2.5, 2, 1.5 and 1.2 seconds.
class ComboTest : public testing::Test, public Testing::TestEngine {
protected:
    ComboTest() {
        bus.Declare<UnitsMergeSignal, LevelLoadSignal, LevelRestartSignal, WindowOpenedSignal, OnComboChangeSignal,
                    ShowComboStreakTextSignal>();
        Scope().BindReference(bus);
        // A combo of n lasts 3 - 0.5 * n seconds but never under 1.2, and n stops at 4: the fourth
        // would last 1 second and is raised to 1.2.
        Scope().Bind<ComboConfig>(ComboConfig{3, 1.2f, 0.5f, 4, {{2, {"Good"}}, {4, {"Best"}}}});
        Scope().Bind<ComboBridge>();
        Scope().Bind<ComboRewardStorage>();
        Scope().Bind<ComboCounter>();
        // The last test asks for the rewarder only after its merges, so it is made at the start
        // and not on first use.
        Scope().Bind<ComboRewarder>().Eager();
        Engine::BindNewComponent<RegularUpdater>(Scope()).As<IUpdater<IRegularUpdatable>>();
        Scope().Start();
        // Paths are relative to the object that holds the component: "." is that object and ".."
        // its parent, so the timer on Count fills the root's slider.
        views = Instantiate(
            R"({"components": {"ComboStreakDetector": {}, "Slider": {"fill": "Fill"}, "AnimationActivator": {}},
            "children": {"Fill": {},
            "Count": {"components": {"Text": {},
                "ComboTimer": {"fill": "..", "comboAmountText": ".", "animationActivator": ".."}}},
            "Praise": {"components": {"Text": {},
                "ComboPopupMessage": {"displayText": ".", "appearanceAnimationActivator": ".."}}},
            "Record": {"components": {"Text": {}, "ComboRewarderView": {"maxMergeText": "."}}}}})");
        Step();
    }

    // No time passes between the signals, so one call builds a single combo.
    void Merge(int times) {
        while (times-- > 0) {
            bus.Fire<UnitsMergeSignal>();
        }
    }

    std::string Shown(const char* view) { return views->Find(view)->RequireComponent<Engine::Text>().GetText(); }
    int Reward() { return Scope().Resolve<ComboRewardStorage>().reward; }

    Engine::SignalBus bus;
    Engine::Handle<Engine::Object> views;
};

TEST_F(ComboTest, TheHigherTheComboTheSoonerItBreaks) {
    // Looks 0.1 s before and after the break: one merge still shows x1 at 2.4 s and x0 at 2.6 s.
    // Each round ends broken, so the next counts from zero.
    for (const auto& [merges, shown, seconds] : {std::tuple{1, "x1", 2.5}, {3, "x3", 1.5}, {9, "x4", 1.2}}) {
        Merge(merges);
        Wait(seconds - 0.1);
        EXPECT_EQ(Shown("Count"), shown);
        Wait(0.2);
        EXPECT_EQ(Shown("Count"), "x0") << "after " << shown;
    }
}

TEST_F(ComboTest, TheHighestPraiseIsSaidOncePerCombo) {
    std::vector<std::string> said;
    const auto listening =
        bus.Subscribe<ShowComboStreakTextSignal>([&](const auto& praise) { said.push_back(praise.text); });
    // The combo runs 1, 2, 3, 4, 4, 4, 4, and the merges at the cap add no praise. The restart
    // ends it, so both texts can be said again.
    Merge(7);
    bus.Fire<LevelRestartSignal>();
    Merge(4);
    EXPECT_EQ(said, (std::vector<std::string>{"Good", "Best", "Good", "Best"}));
}

TEST_F(ComboTest, TheFirstAndTheLastPraiseAreTheDesignersNotTheLowestAndTheHighest) {
    // With 4 listed before 2, "Best" is the first praise, so merges four, five and six each say
    // it.
    Engine::ReadJsonText(R"({"comboStreaks": {"4": {"text": "Best"}, "2": {"text": "Good"}}})",
                         Scope().Resolve<ComboConfig>());
    std::vector<std::string> said;
    const auto listening =
        bus.Subscribe<ShowComboStreakTextSignal>([&](const auto& praise) { said.push_back(praise.text); });
    Merge(6);
    EXPECT_EQ(said, (std::vector<std::string>{"Good", "Best", "Best", "Best"})) << "the first listed shows every time";
}

TEST_F(ComboTest, TheRewardIsTheLevelsRecordAndStaysWhileThatIsCountedDown) {
    Merge(3);
    // Outlasts the 1.5 s of a combo of 3, so the next merge starts at 1 while the record stays 3.
    Wait(2);
    Merge(1);
    // Without this the combo of 1 would break after 2.5 of the 5 seconds.
    Scope().Resolve<ComboBridge>().StopTimer();
    Wait(5);
    EXPECT_EQ(Shown("Count"), "x1");
    EXPECT_EQ(Shown("Record"), "x 3 MAX");

    // Two more than the record, to show that the countdown stops at 0.
    for (int coin = 0; coin < 5; ++coin) {
        Scope().Resolve<ComboRewarder>().Decrement();
    }
    EXPECT_EQ(Shown("Record"), "x 0 MAX");
    EXPECT_EQ(Reward(), 3);

    bus.Fire<LevelLoadSignal>();
    EXPECT_EQ(Reward(), 0);
    EXPECT_EQ(Shown("Count"), "x0");
}

}  // namespace

}  // namespace Quarn::Pellando
