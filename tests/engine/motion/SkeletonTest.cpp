/*
 * Poses a two-bone arm, built from inline JSON, and compares where its attachments end up with
 * positions worked out by hand. Each of the first three tests builds its own arm, starts a clip or
 * sets a skin, and reads the result from Pose. The last test feeds malformed data to the parser
 * instead and expects a JsonError.
 */
#include "engine/motion/skeleton/Skeleton.h"

#include "engine/core/JsonMapping.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The hand is listed before its parent, so loading must not depend on the order of bones. At rest
// the glove is at x = 2 * (100 + 5) = 210, y = 10, since the arm's scale reaches down the chain.
Skeleton MakeArm() {
    return Skeleton(std::make_shared<SkeletonData>(FromJsonText<SkeletonData>(R"({
        "bones": {"hand": {"parent": "arm", "position": [100, 0]}, "arm": {"position": [0, 10], "scale": 2}},
        "attachments": {"sleeve": {"bone": "arm", "image": "plain"}, "glove": {"bone": "hand", "position": [5, 0]}},
        "skins": {"gold": {"sleeve": {"image": "golden"}}},
        "animations": {
            "raise": {"duration": 2, "bones": {"arm": {"rotation": [
                {"time": 0, "value": 0}, {"time": 2, "value": 360, "ease": "InQuad"}]}}},
            "shrink": {"duration": 1, "bones": {"arm": {"scale": [{"time": 0.5, "value": 0.25}]}},
                       "attachments": {"sleeve": {"alpha": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}}}}})")));
}

float GloveDistanceFrom(const Skeleton& skeleton, Vec2 point) {
    // Relies on the glove being last in the pose, after the sleeve, as in the data.
    return glm::distance(skeleton.Pose().back().placement.origin, point);
}

TEST(Skeleton, CarriesAttachmentsAlongWithEasedBonesAndLoops) {
    Skeleton arm = MakeArm();
    EXPECT_LT(GloveDistanceFrom(arm, {210, 10}), 0.01f);

    arm.Play("raise", true);
    EXPECT_FALSE(arm.Advance(1));
    // Halfway, InQuad gives 0.5 * 0.5 = 0.25 of 360 degrees, so the arm points straight up: 10 +
    // 210 = 220. Two more seconds wrap 3 round to 1, the same pose.
    EXPECT_LT(GloveDistanceFrom(arm, {0, 220}), 0.01f);
    EXPECT_TRUE(arm.Advance(2));
    EXPECT_LT(GloveDistanceFrom(arm, {0, 220}), 0.01f);
}

TEST(Skeleton, HoldsTheLastPoseOfASingleRunAndRestsWhatItDoesNotKey) {
    Skeleton arm = MakeArm();
    arm.Play("raise", false);
    arm.Advance(1);

    arm.Play("shrink", false);
    EXPECT_FALSE(arm.Play("missing", true));
    EXPECT_TRUE(arm.Advance(5));
    // The end of a single run is reported once, though the pose stays.
    EXPECT_FALSE(arm.Advance(5));
    EXPECT_EQ(arm.Pose().size(), 1U);
    // The scale key multiplies the rest scale: 2 * 0.25 * 105 = 52.5. The sleeve has faded to
    // alpha 0 and left the pose, and the turn begun by "raise" is gone.
    EXPECT_LT(GloveDistanceFrom(arm, {52.5f, 10}), 0.01f);
}

TEST(Skeleton, ASkinOverridesOnlyTheFieldsItNames) {
    Skeleton arm = MakeArm();

    EXPECT_TRUE(arm.SetSkin("gold"));
    EXPECT_FALSE(arm.SetSkin("missing"));
    EXPECT_EQ(arm.Pose().front().attachment->image, "golden");
    EXPECT_EQ(arm.Pose().front().attachment->bone, "arm");
}

TEST(Skeleton, RejectsDataThatRefersToNothingOrRunsBackwards) {
    // In order: an unknown parent, a cycle of parents, an attachment on an unknown bone, a skin
    // and two animations naming unknown targets, and keys whose times go back.
    for (const std::string rest : {
             R"("bones": {"a": {"parent": "b"}}, "attachments": {})",
             R"("bones": {"a": {"parent": "b"}, "b": {"parent": "a"}}, "attachments": {})",
             R"("bones": {"a": {}}, "attachments": {"x": {"bone": "b"}})",
             R"("bones": {"a": {}}, "attachments": {}, "skins": {"s": {"x": {"bone": "a"}}})",
             R"("bones": {"a": {}}, "attachments": {}, "animations": {"go": {"bones": {"b": {}}}})",
             R"("bones": {"a": {}}, "attachments": {}, "animations": {"go": {"attachments": {"x": {}}}})",
             R"("bones": {"a": {}}, "attachments": {},
                "animations": {"go": {"bones": {"a": {"rotation": [{"time": 1}, {"time": 0}]}}}})",
         }) {
        EXPECT_THROW(FromJsonText<SkeletonData>("{" + rest + "}"), JsonError) << rest;
    }
}

}  // namespace
}  // namespace Engine
