/*
 * Reads a skeleton from JSON and checks the names in it on the way. The order matters, since each
 * step checks against what the earlier ones read: bones, then the plain attachments, then the
 * skins laid over a copy of those, then the animations. Skeleton relies on these checks when it
 * follows a bone's parents or searches the keys by time.
 */
#include "engine/motion/skeleton/SkeletonData.h"

#include "engine/core/JsonMapping.h"

namespace Engine {
namespace {

constexpr std::array<std::string_view, 4> Sections{"bones", "attachments", "skins", "animations"};

/// The entries of a section that may be left out.
std::vector<std::pair<std::string_view, JsonReader>> EntriesOf(const JsonReader& in, std::string_view section) {
    const auto found = in.Find(section);
    // The other branch is an empty list of the same type.
    return found ? found->Members() : decltype(found->Members()){};
}

auto FindAttachment(auto& attachments, std::string_view name) {
    // A linear search, because the attachments are a list whose order is the order of drawing.
    return std::ranges::find(attachments, name, &SkeletonData::Attachments::value_type::first);
}

void CheckKeyOrder(const JsonReader& timelines) {
    for (const auto& [property, keys] : timelines.Members()) {
        // Sampling searches the keys by halves, which needs them sorted. Equal times pass.
        if (!std::ranges::is_sorted(keys.Items(), {},
                                    [](const JsonReader& key) { return key.At("time").AsNumber(); })) {
            keys.Fail("the keys are not in order of time");
        }
    }
}

}  // namespace

void SkeletonData::ReadJson(const JsonReader& in) {
    in.RejectUnknownKeys(Sections);
    ReadBones(in.At("bones"));
    // The reference stays good while more skins are added, as a map does not move its entries.
    Attachments& plain = skins[""];
    ReadSkin(in.At("attachments"), plain, true);
    for (const auto& [name, overrides] : EntriesOf(in, "skins")) {
        // Each skin starts as a copy and may not add names, so all of them hold the same
        // attachments in the same order.
        ReadSkin(overrides, skins[std::string(name)] = plain, false);
    }
    for (const auto& [name, animation] : EntriesOf(in, "animations")) {
        Engine::ReadJson(animation, animations[std::string(name)]);
        CheckAnimation(animation);
    }
}

void SkeletonData::ReadBones(const JsonReader& in) {
    Engine::ReadJson(in, bones);
    for (const auto& [name, bone] : bones) {
        std::size_t depth = 0;
        for (const Bone* link = &bone; !link->parent.empty(); link = &bones.at(link->parent)) {
            // A path to the root takes fewer steps than there are bones, so with three bones a
            // fourth step proves a ring. The test for the parent comes before the loop looks it
            // up.
            if (!bones.contains(link->parent) || ++depth > bones.size()) {
                in.At(name).Fail("its parents do not lead to a root");
            }
        }
    }
}

void SkeletonData::ReadSkin(const JsonReader& in, Attachments& skin, bool mayAdd) const {
    for (const auto& [name, fields] : in.Members()) {
        const auto found = FindAttachment(skin, name);
        if (found == skin.end() && !mayAdd) {
            fields.Fail("there is no such attachment");
        }
        Attachment& attachment = (found != skin.end() ? *found : skin.emplace_back(name, Attachment{})).second;
        Engine::ReadJson(fields, attachment);
        // Checked after reading, so an override that names another bone is covered too.
        if (!bones.contains(attachment.bone)) {
            fields.Fail("there is no such bone");
        }
    }
}

// Goes through the JSON again rather than the parsed animation, so that a failure is raised at the
// entry that caused it.
void SkeletonData::CheckAnimation(const JsonReader& in) const {
    for (const auto& [name, timelines] : EntriesOf(in, "bones")) {
        if (!bones.contains(std::string(name))) {
            timelines.Fail("there is no such bone");
        }
        CheckKeyOrder(timelines);
    }
    // The plain skin is enough to check against, since the others have the same names.
    const Attachments& plain = skins.at("");
    for (const auto& [name, timelines] : EntriesOf(in, "attachments")) {
        if (FindAttachment(plain, name) == plain.end()) {
            timelines.Fail("there is no such attachment");
        }
        CheckKeyOrder(timelines);
    }
}

const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
    // The answer points into the map, so it must not outlive this object.
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

const SkeletonData::Attachments* SkeletonData::FindSkin(const std::string& name) const {
    const auto found = skins.find(name);
    return found == skins.end() ? nullptr : &found->second;
}

}  // namespace Engine
