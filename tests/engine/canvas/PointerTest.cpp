/*
 * Drives the canvas controls with a simulated pointer and checks which button is clicked and how
 * sliders, scroll views and lists respond. The tests place prefabs by template, send presses,
 * moves, releases and wheel turns through the rig, and then read either the control's state or the
 * names of the clicked buttons. Those names are gathered by a subscription in the fixture. Within
 * a test the steps build on each other, since scroll offsets, sorting and flags carry over.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/host/Input.h"
#include "tests/support/CanvasRig.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PointerTest : testing::Test, Testing::CanvasRig {
    // Empties the list as it returns it, so that each check sees just the clicks since the one
    // before.
    std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

    std::vector<std::string> clicks;
    // Stands after `clicks` so that it is destroyed first: the handler writes to that vector.
    Subscription listening = canvases.Events().ButtonClicked.Subscribe(
        [this](const Button& button) { clicks.push_back(button.GetObject().Name()); });
};

TEST_F(PointerTest, AClickIsAPressAndAReleaseOnTheSameLiveButton) {
    Object& object = Add(R"({"$use": "Prefabs/UI/Kit/Button", "name": "Go"})");
    Click({0, 0});
    Press({255, 80});  // outside the sunk picture
    Release();
    EXPECT_THAT(TakeClicks(), ElementsAre("Go", "Go"));

    // From here to the end no gesture may count as a click: leaving before the release, entering
    // after the press, an event system switched off in between, a button that is not interactable,
    // and one destroyed while held. The single check at the end covers them all.
    Press({0, 0});
    Move({0, 300});
    Release();
    Press({0, 300});
    Move({0, 0});
    Release();

    Press({0, 0});
    canvases.Events().SetEnabled(false);
    Step();
    canvases.Events().SetEnabled(true);
    Release();

    Get<Button>("Go").SetInteractable(false);
    Click({0, 0});
    // A button that is not interactable still counts as UI under the pointer, so the tap does not
    // pass to what lies behind it.
    EXPECT_TRUE(canvases.Events().IsPointerOverUi());

    Get<Button>("Go").SetInteractable(true);
    Press({0, 0});
    object.Destroy();
    Step();
    Release();
    EXPECT_THAT(TakeClicks(), IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(PointerTest, GroupsMasksAndSortingOrdersDecideWhatATapReaches) {
    Add(R"({"children": {
        "Low": {"$use": "Prefabs/UI/Kit/Button", "components": {"Canvas": {"sortingOrder": 5}}},
        "Cover": {"components": {"RectTransform": {"size": 100}, "RectMask": {}, "CanvasGroup": {}},
                  "children": {"High": {"$use": "Prefabs/UI/Kit/Button"}}},
        "Decoration": {"$use": "Prefabs/UI/Kit/Well"}}})");
    // At the centre "High" lies in front of "Low". At x = 100 the mask of "Cover", which reaches
    // 50 to each side, cuts "High" off and the tap falls through to "Low". The sorting order of 5
    // has no effect until overriding is switched on.
    Click({0, 0});
    Click({100, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("High", "Low"));

    Get<CanvasGroup>("Cover").SetInteractable(false);
    Click({0, 0});
    // "High" no longer reacts but still catches the tap, so "Low" hears nothing either.
    EXPECT_THAT(TakeClicks(), IsEmpty());

    Get<Canvas>("Low").SetOverrideSorting(true);
    Click({0, 0});
    Get<Canvas>("Low").SetOverrideSorting(false);
    // With the override gone "High" is in front again, and what lets the tap through this time is
    // that its group has stopped blocking.
    Get<CanvasGroup>("Cover").SetBlocksRaycasts(false);
    Click({0, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("Low", "Low"));

    Move({300, 150});
    EXPECT_FALSE(canvases.Events().IsPointerOverUi());
}

TEST_F(PointerTest, ASliderFollowsThePointerWithinItsRange) {
    auto& slider =
        Add(R"({"$use": "Prefabs/UI/Kit/ProgressBar", "components": {"Slider": {"interactable": true, "maxValue": 4}}})")
            .RequireComponent<Slider>();
    Press({146, 0});
    EXPECT_NEAR(slider.Value(), 3, 0.01);
    EXPECT_EQ(BoundsOf("Fill").max.x, 146);
    // The pointer has left the bar in both directions, yet the slider keeps following the press
    // and stops at the end of its range.
    Move({-500, 200});
    EXPECT_EQ(slider.Value(), 0);
}

TEST_F(PointerTest, ADragScrollsInPlaceOfClickingThenCoastsAndSpringsBack) {
    auto& view = Add(R"({"$use": "Prefabs/UI/Kit/ScrollView", "children": {"Content": {"children": {
        "Tall": {"$use": "Prefabs/UI/Kit/Button", "components": {"RectTransform": {"size": [500, 5000]}}}}}}})")
                     .RequireComponent<ScrollView>();
    Press({0, 0});
    // A move of 10 is too short to become a drag, so the release still clicks the button.
    Move({0, 10});
    Release();
    EXPECT_THAT(TakeClicks(), ElementsAre("Tall"));

    Press({0, 0});
    for (const float y : {40.0f, 80.0f, 120.0f}) {
        Move({0, y});
    }
    // The content follows the pointer one to one: three moves of 40 make 120.
    EXPECT_NEAR(view.Offset(), 120, 0.1);
    Release();
    Wait(3);
    EXPECT_GT(view.Offset(), 300);
    EXPECT_THAT(TakeClicks(), IsEmpty());

    view.ScrollTo(0);
    Press({0, 0});
    Move({0, -400});
    // Past the start the content gives way by less than the 400 that the pointer moved, and it
    // returns to 0 after the release.
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Release();
    Wait(2);
    EXPECT_NEAR(view.Offset(), 0, 0.1);

    Move({0, 0});
    Scope().Resolve<Input>().TurnWheel(-100);
    Step();
    // The turn goes far beyond the content and is held at its end: a content height of 5024 less
    // the 900 in view.
    EXPECT_NEAR(view.Offset(), 5024 - 900, 0.1);
}

TEST_F(PointerTest, ALongListShowsTheRightRowsWithAFewCells) {
    struct Rows : IListSource {
        int GetItemCount() const override { return count; }
        Object& CreateCell(Object& parent) override { return parent.CreateChild("Empty"); }
        // Naming a cell after its row lets `BoundsOf("500")` find whichever cell shows that row at
        // the moment.
        void SetCell(Object& cell, int index) override { cell.SetName(std::to_string(index)); }

        int count = 1000;
    } rows;
    Object& list = Add(R"({"$use": "Prefabs/UI/Kit/ScrollView", "components": {"RecyclingList": {"rowHeight": 100}},
        "children": {"Content": {"components": {"VerticalLayoutGroup": null}}}})");
    list.RequireComponent<RecyclingList>().Initialize(rows);
    list.RequireComponent<ScrollView>().ScrollTo(50'000);
    Step();
    const auto cells = list.Find("Content")->Children();
    // An offset of 50,000 at 100 per row puts row 500 at the top edge, and nine rows, 500 to 508,
    // fill the height of 900.
    EXPECT_EQ(BoundsOf("500").max.y, 450);
    EXPECT_EQ(BoundsOf("508").min.y, -450);
    EXPECT_LE(cells.size(), 13u);

    rows.count = 2;
    // The list reads the new count from the same `rows` object and returns to its start. Of the
    // cells gathered before the reload just two remain active.
    list.RequireComponent<RecyclingList>().ReloadData();
    EXPECT_EQ(BoundsOf("0").max.y, 450);
    EXPECT_EQ(std::ranges::count_if(cells, [](const auto& cell) { return cell->IsActiveSelf(); }), 2);
}

}  // namespace
}  // namespace Engine
