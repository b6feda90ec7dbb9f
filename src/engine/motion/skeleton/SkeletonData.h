#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/motion/Ease.h"

#include <map>

namespace Engine {

/// A joint at rest, in its parent's space: reference pixels, y up, degrees counter-clockwise.
struct Bone {
    std::string parent;
    Vec2 position{};
    float rotation = 0.0f;
    Vec2 scale{1.0f};

    ENGINE_FIELDS(Bone, (), parent, position, rotation, scale);
};

/// A picture or a line of text, centred on a point of its bone.
struct Attachment {
    std::string bone;
    std::string image;
    std::optional<Vec2> size;  // the picture's own when absent
    std::string text;
    float fontSize = 48.0f;
    Color outline{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 position{};
    float rotation = 0.0f;
    Color color;
    float alpha = 1.0f;

    ENGINE_FIELDS(Attachment, (), bone, image, size, text, fontSize, outline, position, rotation, color, alpha);
};

template <class T>
struct Keyframe {
    float time = 0.0f;
    T value{};
    Ease ease = Ease::Linear;  // of the way from the key before to this one

    ENGINE_FIELDS(Keyframe, (), time, value, ease);
};

/// Keys in order of time. The first holds before its time and the last after it.
template <class T>
using Timeline = std::vector<Keyframe<T>>;

/// A named movement of a skeleton. What it has no keys for stays at rest.
struct SkeletonAnimation {
    /// Position and rotation add to the rest pose; scale multiplies it.
    struct BoneKeys {
        Timeline<Vec2> position;
        Timeline<float> rotation;
        Timeline<Vec2> scale;

        ENGINE_FIELDS(BoneKeys, (), position, rotation, scale);
    };

    struct AttachmentKeys {
        Timeline<float> alpha;

        ENGINE_FIELDS(AttachmentKeys, (), alpha);
    };

    float duration = 0.0f;
    std::map<std::string, BoneKeys> bones;
    std::map<std::string, AttachmentKeys> attachments;

    ENGINE_FIELDS(SkeletonAnimation, (), duration, bones, attachments);
};

/// A 2D skeleton as an asset describes it. Reading fails on a name that refers to nothing.
class SkeletonData {
public:
    /// Back to front.
    using Attachments = std::vector<std::pair<std::string, Attachment>>;

    void ReadJson(const JsonReader& in);

    const Bone& BoneNamed(const std::string& name) const { return bones.at(name); }
    const SkeletonAnimation* FindAnimation(const std::string& name) const;
    /// The skin named "" is the plain one.
    const Attachments* FindSkin(const std::string& name) const;

private:
    void ReadBones(const JsonReader& in);
    void ReadSkin(const JsonReader& in, Attachments& skin, bool mayAdd) const;
    void CheckAnimation(const JsonReader& in) const;

    std::map<std::string, Bone> bones;
    std::map<std::string, Attachments> skins;
    std::map<std::string, SkeletonAnimation> animations;
};

}  // namespace Engine
