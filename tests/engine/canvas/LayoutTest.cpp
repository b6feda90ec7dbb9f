/*
 * Checks where canvas rectangles end up on the screen and when layout groups arrange them again.
 * The tests build object trees from JSON templates, change them through components or the object
 * tree, and compare `BoundsOf` a named object with boxes worked out by hand. The origin is the
 * centre of the screen and y points up. After changes that a layout group must answer, a `Step`
 * comes before the next look.
 */
#include "engine/canvas/Text.h"
#include "engine/host/Screen.h"
#include "tests/support/CanvasRig.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct LayoutTest : testing::Test, Testing::CanvasRig {};

/// Counts how often its rectangle is arranged.
struct LayoutCounter : Component, ILayoutController {
    void Arrange() override { ++count; }

    int count = 0;
};

TEST_F(LayoutTest, TemplatesPlaceRectanglesByAnchorSizeMarginAndPivot) {
    // These boxes assume a canvas of 1080 by 1920 around the origin, and each is shifted by the
    // position (10, 20). Margins run left, bottom, right, top: for `Stretch` the left edge is -540
    // + 10 + 1 = -529 and the top edge 960 + 20 - 4 = 976. An axis that is not stretched takes its
    // length from `size` and ignores the margin, as the height of 200 in the `StretchBottom` case
    // shows.
    const std::pair<std::string_view, Box> cases[] = {
        {R"({"size": [100, 40]})", {{-40, 0}, {60, 40}}},
        {R"({"anchor": "TopRight", "size": 100, "pivot": 1})", {{450, 880}, {550, 980}}},
        {R"({"anchor": "Stretch", "margin": [1, 2, 3, 4]})", {{-529, -938}, {547, 976}}},
        {R"({"anchor": "StretchBottom", "size": [0, 200], "margin": 30, "pivot": 0})", {{-500, -940}, {520, -740}}},
        {R"({"anchor": [0.5, 0, 1, 0.25]})", {{10, -940}, {550, -460}}}};
    for (const auto& [fields, expected] : cases) {
        Object& object = Add(
            fmt::format(R"({{"name": "It", "position": [10, 20], "components": {{"RectTransform": {}}}}})", fields));
        EXPECT_EQ(BoundsOf("It"), expected) << fields;
        // Frees the name "It" for the next case, because the objects of earlier cases stay in the
        // tree and `BoundsOf` looks up by name.
        object.SetName("Done");
    }
}

TEST_F(LayoutTest, CornersStayInTheirCornersAtEveryScreenShape) {
    Add(R"({"components": {"RectTransform": {"anchor": "Stretch"}}, "children": {
        "Corner": {"components": {"RectTransform": {"anchor": "TopRight", "pivot": 1, "size": 150}}}}})");

    // The expected side is 150 times the smaller of width / 1080 and height / 1920. For 768 by
    // 1024 these are 0.711 and 0.533, which gives 80.
    for (const auto& [size, side] : {std::pair<IVec2, float>{{540, 960}, 75}, {{768, 1024}, 80}, {{1080, 2400}, 150}}) {
        screen.Resize(size);
        const Vec2 corner = Vec2(size) / 2.0f;
        EXPECT_EQ(BoundsOf("Corner"), (Box{corner - side, corner}));
    }
}

TEST_F(LayoutTest, ARectangleMovedWithItsWorldPoseKeptStaysPutAndThenFollowsItsNewParent) {
    Object& root = Add(R"({"children": {
        "From": {"position": [100, 0], "components": {"RectTransform": {"size": 400}}, "children": {
            "It": {"components": {"RectTransform": {"anchor": "StretchTop", "size": [0, 50]}}}}},
        "To": {"components": {"RectTransform": {"size": 900}}}}})");
    const Box before = BoundsOf("It");

    root.Find("It")->SetParent(*root.Find("To"), true);
    EXPECT_EQ(BoundsOf("It"), before);

    // "To" grows by 100 around its centre, so its top edge rises by 50 and the child anchored to
    // that edge rises with it. The width stays at 900 to leave x unchanged.
    Get<RectTransform>("To").SetSize({900, 1000});
    EXPECT_EQ(BoundsOf("It").max, before.max + Vec2(0, 50));
}

TEST_F(LayoutTest, AColumnFitsItsChildrenAndClosesUpWhenOneLeavesOrMoves) {
    Object& column = Add(R"({"name": "Column", "components": {"RectTransform": {"size": [300, 0], "pivot": [0.5, 1]},
        "VerticalLayoutGroup": {"spacing": 10, "padding": 5, "align": "Left", "fit": "Height"}}, "children": {
        "A": {"components": {"RectTransform": {"size": 100}}},
        "B": {"components": {"RectTransform": {"size": 40, "pivot": 0}}},
        "C": {"components": {"RectTransform": {"size": 60}}},
        "Free": {"components": {"RectTransform": {"size": 500, "ignoreLayout": true}}}}})");
    // The height is 100 + 40 + 60 for the children, two gaps of 10 and two paddings of 5, so 230,
    // hanging down from the pivot at the top. "Free" adds nothing to it.
    EXPECT_EQ(BoundsOf("Column"), (Box{{-150, -230}, {150, 0}}));
    // A ends at -105, and the gap puts the top of B at -115. B's own pivot of 0 makes no
    // difference to its place.
    EXPECT_EQ(BoundsOf("B"), (Box{{-145, -155}, {-105, -115}}));

    column.Find("A")->SetActive(false);
    Step();
    EXPECT_EQ(BoundsOf("B").max.y, -5);

    column.Find("C")->SetSiblingIndex(0);
    Step();
    // C now comes first and covers -5 to -65, and the gap of 10 brings B to -75.
    EXPECT_EQ(BoundsOf("B").max.y, -75);

    column.Find("C")->SetParent(*column.Parent());
    Step();
    EXPECT_EQ(BoundsOf("Column").Height(), 50);
}

TEST_F(LayoutTest, AGridCentresItsShortLastRow) {
    Add(R"({"components": {"GridLayoutGroup": {"cellSize": 100, "spacing": 20, "columns": 2}}, "$cell": {"components": {"RectTransform": {"size": 100}}},
        "children": {"A": {"$use": "#$cell"}, "B": {"$use": "#$cell"}, "C": {"$use": "#$cell"}}})");
    EXPECT_EQ(BoundsOf("B"), (Box{{10, 10}, {110, 110}}));
    // Two columns take 100 + 20 + 100 = 220, so a full row starts at -110. The lone cell of the
    // second row is centred instead of standing below A.
    EXPECT_EQ(BoundsOf("C"), (Box{{-50, -110}, {50, -10}}));
}

TEST_F(LayoutTest, OnlyAChangedBranchIsArrangedAgain) {
    Object& root = Add(
        R"({"children": {"Price": {"$use": "Prefabs/UI/Kit/PriceButton"}, "Other": {"$use": "Prefabs/UI/Kit/PriceButton"}}})");
    const auto& changed = root.Find("Price")->AddComponent<LayoutCounter>();
    const auto& untouched = root.Find("Other")->AddComponent<LayoutCounter>();
    const float iconLeft = BoundsOf("Price/Icon").min.x;
    Step(5);
    // Neither attaching the counter nor five idle frames may cause an arrangement, so whatever is
    // counted later comes from the new text.
    EXPECT_EQ(changed.count, 0);

    Get<Text>("Price/Price").SetText("12500");
    Step();
    // The icon itself was not touched. It moves because the longer price makes its parent arrange
    // its children again.
    EXPECT_LT(BoundsOf("Price/Icon").min.x, iconLeft - 50);
    EXPECT_GT(changed.count, 0);
    EXPECT_EQ(untouched.count, 0);
}

}  // namespace
}  // namespace Engine
