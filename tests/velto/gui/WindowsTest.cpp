/*
 * Drives the window system on a test canvas: windows are shown by class through the shower,
 * tracked by the container, clicked, faded and closed, while the tests move time and frames by
 * hand. A second fixture compares draw lists, to check that the canvas keeps its former picture
 * until a new window's art is ready. Errors in the log belong to many expectations, since a window
 * that cannot be made gives null and a message rather than an exception.
 */
#include "engine/canvas/CanvasSystem.h"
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
    // The tests reach this only by clicking, so the count tells whether a click got through.
    void Buy() { ++purchases; }

    int purchases = 0;

    ENGINE_FIELDS(SampleWindow, (WindowBase), Buy);
};
ENGINE_COMPONENT(SampleWindow);

// Has no children and so no safe area, which makes its fade scale the window itself.
class BareWindow : public WindowBase {
    ENGINE_FIELDS(BareWindow, (WindowBase));
};
ENGINE_COMPONENT(BareWindow);

/// Its template holds another window.
class MiscastWindow : public WindowBase {};
// Has no prefab, so showing it gives null and two logged errors.
class HomelessWindow : public WindowBase {};

// Named before it is defined, as a file that only forward-declares a window names it.
class SaleWindow;
// Later tests pass this id where the class is already complete, so they also check that both ids
// are the same.
constexpr Engine::TypeId declaredSaleWindow = Engine::TypeId::Of<SaleWindow>();

/// Its template holds a window of a derived class, which is what opens.
class ShopWindow : public WindowBase {
    ENGINE_FIELDS(ShopWindow, (WindowBase));
};

/// A view that a window implements beside its window base, as a layer below the windows asks for one.
class ISaleView {
public:
    virtual ~ISaleView() = default;
    virtual int Discount() const = 0;
};

class SaleWindow : public ShopWindow, public ISaleView {
    int Discount() const override { return 30; }

    // Names ShopWindow as the base and leaves the view out. The chain of bases named this way is
    // what IsA follows.
    ENGINE_FIELDS(SaleWindow, (ShopWindow));
};
ENGINE_COMPONENT(SaleWindow);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum WindowLayer;
using enum WindowState;

// The rig is a base class and therefore built before these members, which resolve from its scope.
struct WindowsTest : testing::Test, Testing::CanvasRig {
    WindowShower& shower = Scope().Resolve<WindowShower>();
    WindowsContainer& container = Scope().Resolve<WindowsContainer>();
};

TEST_F(WindowsTest, APopUpOpensTakesClicksAndClosesWhileTheGameIsPaused) {
    // With game time stopped, the fades below can only finish if they run on real time.
    Engine::Clock::Current().SetTimeScale(0);
    const Engine::Handle window = shower.Show<SampleWindow>(Main);
    std::vector<WindowState> states;
    // Subscribed after the call to Show and yet it hears Opened, because that state is announced
    // later and not within the call.
    const auto watching = window->StateChanged.Subscribe([&](WindowState state) { states.push_back(state); });
    EXPECT_EQ(window->RequireComponent<Engine::CanvasGroup>().Alpha(), 0);
    Wait(0.3);
    // A class that is already open is not opened twice: the live window comes back, even when
    // another layer is asked for.
    EXPECT_EQ(shower.Show<SampleWindow>(Foreground), window.Get());

    Click(BoundsOf("Buy").Center());
    Click(BoundsOf("Close").Center());
    // Closing unregisters the window at once, though its object lives on until the fade has ended.
    EXPECT_FALSE(container.Contains<SampleWindow>());
    // The window is fading out here and must ignore this click, so the count stays at 1.
    Click(BoundsOf("Buy").Center());
    EXPECT_EQ(window->purchases, 1);

    Wait(0.3);
    EXPECT_FALSE(window);
    EXPECT_THAT(states, ElementsAre(Opened, Closing, Closed));
    // Closing a class that is not open is no error; it just answers false.
    EXPECT_FALSE(shower.Close<SampleWindow>());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(WindowsTest, TheFadeMovesTheSafeAreaOrAWindowWithoutOneAsAWhole) {
    const Engine::Object& bare = shower.Show<BareWindow>(Main)->GetObject();
    const Engine::Object& sample = shower.Show<SampleWindow>(Main)->GetObject();
    const Engine::Object& safeArea = *sample.Find("SafeArea");
    // Short enough to land in the middle of the fade, where the scale is still below 1.
    Wait(0.05);
    EXPECT_LT(bare.LocalScale().x, 1);
    EXPECT_EQ(sample.LocalScale().x, 1);
    EXPECT_LT(safeArea.LocalScale().x, 1);
    EXPECT_TRUE(bare.Children().empty()) << "nothing is added to a window at run time";

    Wait(0.3);
    EXPECT_EQ(bare.LocalScale(), Engine::Vec3(1));
    EXPECT_EQ(safeArea.LocalScale(), Engine::Vec3(1));
}

/// Where the quads of a list lie, which tells one list from another.
std::vector<Engine::Vec2> Corners(const Engine::DrawList& list) {
    std::vector<Engine::Vec2> corners;
    for (const Engine::DrawList::Quad& quad : list.Quads()) {
        // Two points go in for each quad, so a corner list is twice as long as the quad list it
        // came from.
        corners.push_back(quad[0].position);
        corners.push_back(quad[2].position);
    }
    return corners;
}

// Records how the canvas looks before a window opens. The helpers then compare later frames with
// that record: Open expects the old picture, and ExpectTheWindowWhole expects the window, with no
// frame having waited. Call Open first, as it is what shows the window.
struct WindowArtTest : WindowsTest {
    WindowArtTest() {
        pill = &Add(R"({"$use": "Prefabs/UI/Kit/Pill", "components": {"Text": {"text": "12"}}})");
        before = Corners(WholeDrawList());
        // Read after the first whole list, so that waiting done for the setup does not count
        // against the test.
        waited = canvases.PicturesWaitedFor();
    }

    /// The frame that opens the sample window, with the art given as a template in its panel, which shows the canvas
    /// as it stood before.
    void Open(std::string_view art = {}) {
        Engine::Object& window = shower.Show<SampleWindow>(Main)->GetObject();
        if (!art.empty()) {
            // Added before the frame is stepped, so this art is part of what the opening frame
            // asks for.
            Instantiate(art, window.Find("SafeArea/Panel"));
        }
        Step();
        // The window exists by now, but its art is missing, so the former picture is held and the
        // canvas reports that it is not whole.
        EXPECT_EQ(Corners(canvases.BuildDrawList()), before);
        EXPECT_FALSE(canvases.IsWhole());
    }

    /// The next frame shows the window with all its art, and no frame has waited for any of it.
    void ExpectTheWindowWhole() {
        Step();
        const Engine::DrawList& list = canvases.BuildDrawList();
        EXPECT_TRUE(canvases.IsWhole());
        // Half the corner count is the former number of quads; the window must add more than 100
        // to it.
        EXPECT_GT(list.Quads().size(), before.size() / 2 + 100);
        EXPECT_EQ(canvases.PicturesWaitedFor(), waited);
        EXPECT_THAT(log.Errors(), IsEmpty());
    }

    Engine::Object* pill = nullptr;
    std::vector<Engine::Vec2> before;
    std::size_t waited = 0;
};

TEST_F(WindowArtTest, AWindowAppearsWithAllItsArtOnceTheThreadsHaveItAndNoFrameWaitsForIt) {
    Open();
    canvases.WaitForPictures();  // as the threads finish while the game goes on
    ExpectTheWindowWhole();
}

/// A picture too large to share a sheet, which gets one of its own.
constexpr std::string_view Poster =
    R"({"components": {"RectTransform": {"size": [800, 800]}, "Image": {"sprite": "Art/Kit/circle"}}})";

TEST_F(WindowArtTest, TheFrameThatTakesInArtOnANewSheetStillShowsTheCanvasAsItStoodAndTheNextShowsTheWindow) {
    Open(Poster);
    canvases.WaitForThreads();  // they finish while the game goes on, and the next frame takes it all in
    // The threads are done, but a picture on a new sheet costs one more held frame. The window
    // appears with the step inside ExpectTheWindowWhole.
    Step();
    EXPECT_EQ(Corners(canvases.BuildDrawList()), before);
    EXPECT_FALSE(canvases.IsWhole());
    ExpectTheWindowWhole();
}

TEST_F(WindowArtTest, AWindowThatClosesBeforeItsArtIsReadyLeavesTheCanvasWhole) {
    Open();
    shower.Close<SampleWindow>();
    Wait(0.3);
    // With the window gone nothing is missing any more, so the canvas is whole again without
    // having waited for the unused art.
    EXPECT_EQ(Corners(canvases.BuildDrawList()), before);
    EXPECT_TRUE(canvases.IsWhole());
    EXPECT_EQ(canvases.PicturesWaitedFor(), waited);
}

TEST_F(WindowArtTest, AResizeWhileTheArtIsMadeShowsTheNewSizeAtOnce) {
    Open();
    screen.Resize({810, 1080});
    Step();
    // A held picture would have the old size, so the canvas does not hold it here. The number of
    // pictures waited for is left unchecked, unlike in the other tests.
    const Engine::DrawList& list = canvases.BuildDrawList();
    EXPECT_TRUE(canvases.IsWhole());
    EXPECT_EQ(list.Screen(), Engine::Box({}, {810, 1080}));
    EXPECT_GT(list.Quads().size(), before.size() / 2 + 100);
}

TEST_F(WindowArtTest, ACanvasThatAsksForNewArtOnEveryFrameIsStillShownEveryFewFrames) {
    // The pill's pictures share a sheet and come in while the threads go on; the poster needs a new sheet on every
    // frame, and each comes in on the frame after it was asked for.
    const struct {
        Engine::Object* object;
        bool isInByTheNextFrame;
    } cases[] = {{pill, false}, {&Add(Poster), true}};
    for (const auto& [object, isInByTheNextFrame] : cases) {
        Engine::RectTransform& growing = object->RequireComponent<Engine::RectTransform>();
        int held = 0;
        // Three times the limit, so a canvas that held its old picture for as long as art was
        // missing would be caught well before the end.
        for (int frame = 0; frame < 3 * Engine::CanvasSystem::MaxFramesHeld; ++frame) {
            // A new size on every frame calls for new art on every frame, so the canvas never gets
            // a quiet one.
            growing.SetSize(growing.Size() + Engine::Vec2(7, 3));
            if (isInByTheNextFrame) {
                canvases.WaitForThreads();
            }
            Step();
            canvases.BuildDrawList();
            // Counts held frames in a row; a whole frame starts the count again.
            held = canvases.IsWhole() ? 0 : held + 1;
            EXPECT_LE(held, Engine::CanvasSystem::MaxFramesHeld) << object->Name() << " " << frame;
        }
    }
}

TEST_F(WindowsTest, ATapOnALinkOpensItAndOneBesideItDoesNot) {
    std::vector<std::string> opened;
    const auto browser = Scope().Resolve<Engine::Application>().UrlRequested.Subscribe(
        [&](const std::string& url) { opened.push_back(url); });
    shower.Show<SampleWindow>(Main);
    Wait(0.3);
    const Engine::TextLayout& story = Get<Engine::Text>("Story").Layout();

    // Glyph and link positions are taken from the centre of the text, hence the sum. This point
    // lies by the first glyph, outside the link, so only the next click may open an address.
    Click(BoundsOf("Story").Center() + story.Glyphs().front().pen + 10.0f);
    Click(BoundsOf("Story").Center() + story.Links().front().box.Center());
    EXPECT_THAT(opened, ElementsAre("https://example.com/rules"));
}

TEST_F(WindowsTest, ClosingAWindowAgainLeavesItsSuccessorRegistered) {
    const Engine::Handle first = shower.Show<BareWindow>(Main);
    first->Close();
    // The first window is still fading out, but it is already unregistered, so this makes a new
    // one.
    BareWindow* second = shower.Show<BareWindow>(Main);
    // A close that unregistered by class alone would remove the second window here.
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
    // The missing prefab is reported twice, by two messages; the miscast window and the unknown
    // layer give one each.
    EXPECT_THAT(log.Errors(), ElementsAre("Couldn't find prefab of Type: Velto::GUI::HomelessWindow",
                                          "Couldn't find prefab of type HomelessWindow",
                                          "Couldn't cast MiscastWindow as MiscastWindow", "Couldn't get layer: 9"));
    // Also rules out a leftover of the wrong window that the miscast template holds.
    EXPECT_EQ(Root().GetComponentInChildren<WindowBase>(), nullptr);
}

TEST_F(WindowsTest, FocusFollowsTheNewestWindowThatIsNoOverlay) {
    std::vector<std::string> focused;
    const auto watching = Scope().Resolve<WindowFocuser>().OnWindowFocus.Subscribe(
        [&](WindowBase& window) { focused.push_back(window.GetObject().Name()); });
    SampleWindow* sample = shower.Show<SampleWindow>(Foreground);
    // The overlay opens and closes without a trace in the list of focused windows.
    shower.Show<BareWindow>(MainOverlay)->Close();
    BareWindow* bare = shower.Show<BareWindow>(Main);
    EXPECT_THAT(container.Windows(), ElementsAre(bare, sample));

    shower.CloseAll();
    // The last entry arises inside CloseAll: the bare window goes first and focus falls back to
    // the sample, after which no window is left to take it.
    EXPECT_THAT(focused, ElementsAre("SampleWindow", "BareWindow", "SampleWindow"));
}

TEST_F(WindowsTest, ACloseActionRunsOnceAndOnlyWhileItsWindowIsTheLatestShown) {
    int runs = 0;
    shower.Show<BareWindow>(Main);
    container.OnCurrentWindowClose([&] { ++runs; });
    // The sample is now the latest shown, so closing everything must not run the action that was
    // set for the bare window.
    shower.Show<SampleWindow>(Main);
    shower.CloseAll();
    EXPECT_EQ(runs, 0);

    // The action has outlasted the window it was set on. It runs in the course of these two
    // closes, but once in total.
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
    // The window is no longer listed, yet it was never told to close, so its object is alive and
    // still open after the wait.
    EXPECT_EQ(dropped->CurrentState(), Opened);
}

/// One way of naming a window's class to the shower and the registry.
struct WindowForms {
    // Puts the four calls behind one shape, so that a single script can run with a template
    // argument and with a type id.
    std::function<WindowBase*(WindowLayer)> show;
    std::function<bool()> contains;
    std::function<bool()> close;
    std::function<void(WindowLayer)> setAside;
};

template <class T>
WindowForms TemplateForms(WindowShower& shower, WindowsContainer& container) {
    return {[&](WindowLayer layer) -> WindowBase* { return shower.Show<T>(layer); },
            [&] { return container.Contains<T>(); }, [&] { return shower.Close<T>(); },
            [&](WindowLayer layer) { shower.SetAside<T>(layer); }};
}

// The id is a parameter held by value, so each lambda copies it; a reference to it would dangle
// once this function returns. The shower and the container belong to the fixture and can be
// captured by reference.
WindowForms TypeForms(Engine::TypeId type, WindowShower& shower, WindowsContainer& container) {
    return {[&, type](WindowLayer layer) { return shower.Show(type, layer); },
            [&, type] { return container.Contains(type); }, [&, type] { return shower.Close(type); },
            [&, type](WindowLayer layer) { shower.SetAside(type, layer); }};
}

TEST_F(WindowsTest, TheFormsByTypeOpenFindSetAsideAndCloseTheSameWindowsAsTheTemplateForms) {
    // Opens, opens again, sets aside behind another window and closes, noting what it sees; then the same with
    // a live window of the derived class, which the base's class neither finds nor may open a second of.
    const auto run = [&](const WindowForms& forms) {
        std::vector<std::string> seen;
        const auto note = [&](std::string_view what, WindowBase* window) {
            // Each entry reads as the step, the window's name or none, and whether the class
            // counts as open at that moment.
            seen.push_back(
                fmt::format("{} {} {}", what, window ? window->GetObject().Name() : "none", forms.contains()));
        };
        // The log keeps growing over all runs, so a run reports only the errors from this index
        // on.
        const std::size_t errorsBefore = log.Errors().size();
        WindowBase* first = forms.show(Main);
        note("shown", first);
        // Passes null unless the very same window came back, so none here means that the second
        // call did not return the first window.
        note("again", forms.show(Foreground) == first ? first : nullptr);
        BareWindow* cover = shower.Show<BareWindow>(Main);
        forms.setAside(Main);
        // Asked by the sale window's id whichever class is under test. For ShopWindow the window
        // is still found, because setting aside by the base's class did not reach it.
        note("aside", container.TryGetWindow(declaredSaleWindow));
        cover->Close();
        note("back", container.TryGetWindow(declaredSaleWindow));
        // Kept in a variable because function arguments are evaluated in no fixed order, and the
        // close must come before the question whether the class is still open.
        const bool closed = forms.close();
        seen.push_back(fmt::format("closed {} {}", closed, forms.contains()));

        // In the run for ShopWindow the first window is still open, since closing it by the base's
        // class failed. This call then returns that window, and the close below clears it away.
        const Engine::Handle live = shower.Show(declaredSaleWindow, Main);
        note("beside a sale", forms.show(Main));
        seen.push_back(fmt::format("closed {}", forms.close()));
        live->Close();
        // Lets the fades end, so that the next run starts without windows.
        Wait(0.3);
        const std::vector<std::string> errors = log.Errors();
        seen.insert(seen.end(), errors.begin() + static_cast<std::ptrdiff_t>(errorsBefore), errors.end());
        return seen;
    };
    const auto same = [&]<class T>(std::type_identity<T>) {
        const std::vector<std::string> byTemplate = run(TemplateForms<T>(shower, container));
        // The template run sets the expectation, and the run by type must give the same list,
        // errors included.
        EXPECT_EQ(run(TypeForms(Engine::TypeId::Of<T>(), shower, container)), byTemplate) << Engine::ShortTypeName<T>();
        EXPECT_THAT(container.Windows(), IsEmpty());
        return byTemplate;
    };

    EXPECT_THAT(same(std::type_identity<ShopWindow>()),
                ElementsAre("shown ShopWindow false", "again none false", "aside ShopWindow false",
                            "back ShopWindow false", "closed false false", "beside a sale none false", "closed false"));
    EXPECT_THAT(same(std::type_identity<SaleWindow>()),
                ElementsAre("shown SaleWindow true", "again SaleWindow true", "aside none false",
                            "back SaleWindow true", "closed true false", "beside a sale SaleWindow true",
                            "closed true"));
    // The window is asked for three times in a run, so its error appears three times.
    EXPECT_THAT(
        same(std::type_identity<MiscastWindow>()),
        ElementsAre("shown none false", "again none false", "aside none false", "back none false", "closed false false",
                    "beside a sale none false", "closed false", "Couldn't cast MiscastWindow as MiscastWindow",
                    "Couldn't cast MiscastWindow as MiscastWindow", "Couldn't cast MiscastWindow as MiscastWindow"));
}

TEST_F(WindowsTest, AWindowIsOfItsOwnClassAndOfEachBaseThatItsFieldsName) {
    const WindowBase* sale = shower.Show(Engine::TypeId::Of<ShopWindow>(), Main);
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(IsA(*sale, declaredSaleWindow));
    EXPECT_TRUE(IsA(*sale, Engine::TypeId::Of<ShopWindow>()));
    EXPECT_TRUE(IsA(*sale, Engine::TypeId::Of<WindowBase>()));
    EXPECT_TRUE(IsA(*sale, Engine::TypeId::Of<Engine::Component>()));
    EXPECT_FALSE(IsA(*sale, Engine::TypeId::Of<BareWindow>()));
    EXPECT_FALSE(IsA(*shower.Show<BareWindow>(Main), Engine::TypeId::Of<ShopWindow>()));
    // The container looks for the exact class: the sale window is open and is a ShopWindow, but is
    // not found under that id.
    EXPECT_EQ(container.TryGetWindow(Engine::TypeId::Of<ShopWindow>()), nullptr);
}

TEST_F(WindowsTest, AWindowShownAsAViewIsTheLiveWindowWhenItImplementsTheViewAndNullWithAnErrorOtherwise) {
    ISaleView* sale = shower.ShowAs<ISaleView>(declaredSaleWindow, Main);
    ASSERT_NE(sale, nullptr);
    // Discount is private in SaleWindow and is reached through the view, where it is public.
    EXPECT_EQ(sale->Discount(), 30);
    // The two bases are unrelated, so getting from the window to the view takes a cast at run
    // time.
    EXPECT_EQ(sale, dynamic_cast<ISaleView*>(container.TryGetWindow(declaredSaleWindow)));

    EXPECT_THAT(log.Errors(), IsEmpty());

    EXPECT_EQ(shower.ShowAs<ISaleView>(Engine::TypeId::Of<BareWindow>(), Main), nullptr);
    // The window does open and stays registered; only the request for the view fails.
    EXPECT_NE(container.TryGetWindow(Engine::TypeId::Of<BareWindow>()), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Velto::GUI::BareWindow is not a Velto::GUI::ISaleView"));
}

}  // namespace
}  // namespace Velto::GUI
