/*
 * Leads a player through tutorial steps by real clicks on a canvas and checks the order in which
 * steps and tutorials report their end. `AddQueue` creates a tutorial from a list of ids, `Open`
 * shows the window that its steps wait for, and `Tap` clicks a button by its position. The fixture
 * notes each finished step by name and each finished tutorial as "complete" in `heard`, so one
 * list shows the whole course.
 */
#include "level/tutorial/TutorialQueue.h"

#include "engine/canvas/controls/Button.h"
#include "engine/inject/SignalBus.h"
#include "foundation/signals/LevelSignals.h"
#include "foundation/signals/TutorialSignals.h"
#include "tests/support/CanvasRig.h"
#include "ui/windows/tutorial/TutorialWindow.h"
#include "velto/gui/windows/WindowShower.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Quarn::Pellando {
namespace {

using namespace Velto::GUI;
using Engine::Box;
using Engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// Adds nothing to its base. The steps name it as their `windowType`, so the string in `AddQueue`
// must match this class.
class LessonWindow : public WindowBase {
    ENGINE_FIELDS(LessonWindow, (WindowBase));
};
ENGINE_COMPONENT(LessonWindow);

class TutorialQueueTest : public testing::Test, public Testing::CanvasRig {
protected:
    TutorialQueueTest() {
        // The bus is bound and its signals are declared before the first subscription and before a
        // queue is created.
        Scope().BindReference(bus);
        bus.Declare<LevelSpawnBeginSignal, PlayingStartSignal, CompleteTutorialSignal, CompleteTutorialStepSignal>();
        listening += bus.Subscribe<CompleteTutorialStepSignal>(
            [this](const CompleteTutorialStepSignal& step) { heard.push_back(Engine::EnumName(step.stepId)); });
        listening += bus.Subscribe<CompleteTutorialSignal>([this] { heard.emplace_back("complete"); });
    }

    void AddQueue(const std::vector<std::string>& ids) {
        Json queue = {{"DescriptionProvider", {{"textConfig", "Data/Tutorial/Texts"}}}};
        for (const std::string& id : ids) {
            // The first `push_back` creates the "TutorialQueue" entry, so an empty list of ids
            // would create an object without a queue. The order of the ids is the order of the
            // steps.
            queue["TutorialQueue"]["steps"].push_back({{"id", id}, {"windowType", "LessonWindow"}});
        }
        Instantiate(Json{{"components", queue}}.dump());
    }

    LessonWindow& Open() { return *Scope().Resolve<WindowShower>().Show<LessonWindow>(WindowLayer::Main); }
    bool IsSpotlightOn() { return Scope().Resolve<WindowsContainer>().Contains<TutorialWindow>(); }

    void Tap(std::string_view button) {
        // The first wait lets windows and the cover settle before the bounds are read, and the
        // second lets the queue move on. The click goes to a place on the screen, so whatever lies
        // on top there receives it.
        Wait(1);
        Click(BoundsOf(button).Center());
        Wait(1);
    }

    Engine::SignalBus bus;
    Engine::Subscriptions listening;
    std::vector<std::string> heard;
};

TEST_F(TutorialQueueTest, ButtonsAreLiftedInPlaceOneAfterAnotherAndPutBack) {
    Open();
    Wait(1);
    // The layout is measured before a queue exists, as the reference for buttons that are lifted
    // and put back. The window is then closed, so that it opens anew with the tutorial waiting.
    const auto layout = [&] { return std::vector{BoundsOf("Hint"), BoundsOf("Other"), BoundsOf("Freeze")}; };
    const std::vector<Box> untouched = layout();
    Scope().Resolve<WindowShower>().CloseAll();
    Wait(1);
    AddQueue({"Booster_Hint", "Booster_Freeze"});
    Open();

    Tap("Freeze");
    EXPECT_THAT(heard, testing::IsEmpty()) << "it is still under the cover";
    EXPECT_EQ(layout(), untouched);
    // The speech must not cover the button it speaks of: it lies above Hint and reaches the right
    // edge at 540, and for Freeze it lies below and reaches the left edge at -540.
    EXPECT_GE(BoundsOf("Speech").min.y, BoundsOf("Hint").max.y);
    EXPECT_EQ(BoundsOf("Speech").max.x, 540);

    Tap("Hint");
    EXPECT_EQ(layout(), untouched);
    EXPECT_LE(BoundsOf("Speech").max.y, BoundsOf("Freeze").min.y);
    EXPECT_EQ(BoundsOf("Speech").min.x, -540);

    Tap("Freeze");
    EXPECT_THAT(heard, ElementsAre("Booster_Hint", "Booster_Freeze", "complete"));
    EXPECT_FALSE(IsSpotlightOn());
    EXPECT_EQ(layout(), untouched);
}

TEST_F(TutorialQueueTest, TutorialsWaitForTheirButtonAndTakeTurns) {
    AddQueue({"Booster_Hint"});
    AddQueue({"Booster_Freeze"});
    Open();
    const auto allow = [&](bool allowed) {
        Get<Engine::Button>("Hint").SetInteractable(allowed);
        Get<Engine::Button>("Freeze").SetInteractable(allowed);
    };
    allow(false);
    // Both tutorials have had time to start, yet no cover may appear while their buttons cannot be
    // pressed.
    Wait(1);
    EXPECT_FALSE(IsSpotlightOn());

    allow(true);
    Tap("Hint");
    Tap("Freeze");
    // The second tutorial starts only after the first is complete, so their steps never mix.
    EXPECT_THAT(heard, ElementsAre("Booster_Hint", "complete", "Booster_Freeze", "complete"));
}

TEST_F(TutorialQueueTest, AStepWhoseWindowClosesUnderItComesAgain) {
    AddQueue({"Booster_Hint"});
    LessonWindow& window = Open();
    Wait(1);
    // Closing the window takes the cover away without finishing the step, so nothing is heard
    // until the button is tapped in the new window.
    window.Close();
    Wait(1);
    EXPECT_FALSE(IsSpotlightOn());

    Open();
    Tap("Hint");
    EXPECT_THAT(heard, ElementsAre("Booster_Hint", "complete"));
}

TEST_F(TutorialQueueTest, AStepWithoutItsButtonOrItsTextLeavesNoCover) {
    AddQueue({"Booster_Hint", "Prebooster_Magnet"});
    AddQueue({"MapWindow_Close"});
    Open();
    Tap("Hint");

    EXPECT_FALSE(IsSpotlightOn());
    // Neither tutorial reports "complete": the first stops at its second step, which has no
    // button, and the second at its only one. The missing button is a warning, the other case an
    // error.
    EXPECT_THAT(heard, ElementsAre("Booster_Hint"));
    EXPECT_THAT(log.Warnings(), ElementsAre(HasSubstr("No tutorial button with id: Prebooster_Magnet")));
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("MapWindow_Close")));
}

}  // namespace
}  // namespace Quarn::Pellando
