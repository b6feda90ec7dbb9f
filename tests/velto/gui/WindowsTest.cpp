#include "engine/canvas/Text.h"
#include "engine/core/Clock.h"
#include "engine/host/Application.h"
#include "tests/support/CanvasRig.h"
#include "velto/gui/windows/WindowFocuser.h"
#include "velto/gui/windows/WindowShower.h"

#include <gmock/gmock.h>

namespace Velto::GUI {

/// A pop-up that uses most of the kit.
class SampleWindow : public WindowBase {
public:
    void Buy() { ++purchases; }

    int purchases = 0;

    ENGINE_FIELDS(SampleWindow, (WindowBase), Buy);
};
ENGINE_COMPONENT(SampleWindow);

class BareWindow : public WindowBase {
    ENGINE_FIELDS(BareWindow, (WindowBase));
};
ENGINE_COMPONENT(BareWindow);

/// Its template holds another window.
class MiscastWindow : public WindowBase {};
class HomelessWindow : public WindowBase {};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WindowLayer;
using enum WindowState;

struct WindowsTest : testing::Test, Testing::CanvasRig {
    WindowShower& shower = Scope().Resolve<WindowShower>();
    WindowsContainer& container = Scope().Resolve<WindowsContainer>();
};

TEST_F(WindowsTest, APopUpOpensTakesClicksAndClosesWhileTheGameIsPaused) {
    Engine::Clock::Current().SetTimeScale(0);
    const Engine::Handle window = shower.Show<SampleWindow>(Main);
    std::vector<WindowState> states;
    const auto watching = window->StateChanged.Subscribe([&](WindowState state) { states.push_back(state); });
    EXPECT_EQ(window->RequireComponent<Engine::CanvasGroup>().Alpha(), 0);
    Wait(0.3);
    EXPECT_EQ(shower.Show<SampleWindow>(Foreground), window.Get());

    Click(BoundsOf("Buy").Center());
    Click(BoundsOf("Close").Center());
    EXPECT_FALSE(container.Contains<SampleWindow>());
    Click(BoundsOf("Buy").Center());
    EXPECT_EQ(window->purchases, 1);

    Wait(0.3);
    EXPECT_FALSE(window);
    EXPECT_THAT(states, ElementsAre(Opened, Closing, Closed));
    EXPECT_FALSE(shower.Close<SampleWindow>());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(WindowsTest, ATapOnALinkOpensItAndOneBesideItDoesNot) {
    std::vector<std::string> opened;
    const auto browser = Scope().Resolve<Engine::Application>().UrlRequested.Subscribe(
        [&](const std::string& url) { opened.push_back(url); });
    shower.Show<SampleWindow>(Main);
    Wait(0.3);
    const Engine::TextLayout& story = Get<Engine::Text>("Story").Layout();

    Click(BoundsOf("Story").Center() + story.Glyphs().front().pen + 10.0f);
    Click(BoundsOf("Story").Center() + story.Links().front().box.Center());
    EXPECT_THAT(opened, ElementsAre("https://example.com/rules"));
}

TEST_F(WindowsTest, ClosingAWindowAgainLeavesItsSuccessorRegistered) {
    const Engine::Handle first = shower.Show<BareWindow>(Main);
    first->Close();
    BareWindow* second = shower.Show<BareWindow>(Main);
    first->Close();
    Wait(0.3);
    EXPECT_FALSE(first);
    EXPECT_EQ(container.TryGetWindow<BareWindow>(), second);
    EXPECT_EQ(second->CurrentState(), Opened);
}

TEST_F(WindowsTest, AWindowThatCannotBeMadeIsReportedAndLeavesNothingBehind) {
    EXPECT_EQ(shower.Show<HomelessWindow>(Main), nullptr);
    EXPECT_EQ(shower.Show<MiscastWindow>(Main), nullptr);
    EXPECT_EQ(shower.Show<BareWindow>(static_cast<WindowLayer>(9)), nullptr);
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre("Couldn't find prefab of Type: Velto::GUI::HomelessWindow",
                                          "Couldn't find prefab of type HomelessWindow",
                                          "Couldn't cast MiscastWindow as MiscastWindow", "Couldn't get layer: 9"));
    EXPECT_EQ(Root().GetComponentInChildren<WindowBase>(), nullptr);
}

TEST_F(WindowsTest, FocusFollowsTheNewestWindowThatIsNoOverlay) {
    std::vector<std::string> focused;
    const auto watching = Scope().Resolve<WindowFocuser>().OnWindowFocus.Subscribe(
        [&](WindowBase& window) { focused.push_back(window.GetObject().Name()); });
    SampleWindow* sample = shower.Show<SampleWindow>(Foreground);
    shower.Show<BareWindow>(MainOverlay)->Close();
    BareWindow* bare = shower.Show<BareWindow>(Main);
    EXPECT_THAT(container.Windows(), ElementsAre(bare, sample));

    shower.CloseAll();
    EXPECT_THAT(focused, ElementsAre("SampleWindow", "BareWindow", "SampleWindow"));
}

TEST_F(WindowsTest, ACloseActionRunsOnceAndOnlyWhileItsWindowIsTheLatestShown) {
    int runs = 0;
    shower.Show<BareWindow>(Main);
    container.OnCurrentWindowClose([&] { ++runs; });
    shower.Show<SampleWindow>(Main);
    shower.CloseAll();
    EXPECT_EQ(runs, 0);

    shower.Show<BareWindow>(Main)->Close();
    shower.Show<BareWindow>(Main)->Close();
    EXPECT_EQ(runs, 1);
}

TEST_F(WindowsTest, CloseAllExceptOnlyUnregisters) {
    const SampleWindow* kept = shower.Show<SampleWindow>(Main);
    const Engine::Handle dropped = shower.Show<BareWindow>(Main);
    shower.CloseAllExcept({kept});
    Wait(0.3);
    EXPECT_THAT(container.Windows(), ElementsAre(kept));
    EXPECT_EQ(dropped->CurrentState(), Opened);
}

}  // namespace
}  // namespace Velto::GUI
