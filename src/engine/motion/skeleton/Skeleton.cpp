/*
 * Works out where a skeleton's attachments are at a moment of its animation. Play() chooses the
 * animation, Advance() moves the time, and Pose() samples the keys at that time and places what
 * the skin holds. No pose is stored: each call starts again from the bones at rest. The skin and
 * the animation point into the shared data, which the skeleton keeps alive.
 */
#include "engine/motion/skeleton/Skeleton.h"

namespace Engine {
namespace {

// Has no keys, so everything stays at rest. It stands in until Play() finds an animation, which
// spares the other methods a null check.
const SkeletonAnimation RestPose;

template <class T>
T Sample(const Timeline<T>& keys, float time, T rest) {
    if (keys.empty()) {
        return rest;
    }
    // The first key strictly later than the time. Of two keys at the same time the second becomes
    // `previous`, which makes a clean jump and never a division by zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Keyframe<T>& previous = *std::prev(next);
    const float progress = (time - previous.time) / (next->time - previous.time);
    return LerpUnclamped(previous.value, next->value, Evaluate(next->ease, progress));
}

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data(std::move(data)), skin(this->data->FindSkin("")), animation(&RestPose) {}

bool Skeleton::Play(const std::string& animationName, bool loop) {
    const SkeletonAnimation* found = data->FindAnimation(animationName);
    if (found != nullptr) {
        animation = found;
        time = 0.0f;
        // A loop of no length would make Advance() take a remainder by zero.
        isLooping = loop && found->duration > 0.0f;
        isPlaying = true;
    }
    return found != nullptr;
}

bool Skeleton::SetSkin(const std::string& skinName) {
    const SkeletonData::Attachments* found = data->FindSkin(skinName);
    if (found != nullptr) {
        skin = found;
    }
    return found != nullptr;
}

bool Skeleton::Advance(float seconds) {
    if (!isPlaying) {
        return false;
    }
    time += seconds;
    if (time < animation->duration) {
        return false;
    }
    // A loop keeps what went past the end: 2.3 seconds into a duration of 2 becomes 0.3.
    time = isLooping ? std::fmod(time, animation->duration) : animation->duration;
    isPlaying = isLooping;
    return true;
}

Affine2 Skeleton::BonePlacement(const std::string& boneName) const {
    const Bone& bone = data->BoneNamed(boneName);
    Vec2 position = bone.position;
    float rotation = bone.rotation;
    Vec2 scale = bone.scale;
    if (const auto keys = animation->bones.find(boneName); keys != animation->bones.end()) {
        position += Sample(keys->second.position, time, Vec2(0.0f));
        rotation += Sample(keys->second.rotation, time, 0.0f);
        scale *= Sample(keys->second.scale, time, Vec2(1.0f));
    }
    const Affine2 local = Affine2::From(position, rotation, scale);
    // Climbs to the root. It comes to an end because reading the data rejects parents that form a
    // ring.
    return bone.parent.empty() ? local : BonePlacement(bone.parent) * local;
}

float Skeleton::AlphaOf(const std::string& name, const Attachment& attachment) const {
    const auto keys = animation->attachments.find(name);
    // Eases can overshoot, so a sampled alpha is clamped.
    return keys == animation->attachments.end()
               ? attachment.alpha
               : std::clamp(Sample(keys->second.alpha, time, attachment.alpha), 0.0f, 1.0f);
}

std::vector<PosedAttachment> Skeleton::Pose() const {
    std::vector<PosedAttachment> pose;
    for (const auto& [name, attachment] : *skin) {
        const float alpha = AlphaOf(name, attachment);
        const Affine2 placement =
            BonePlacement(attachment.bone) * Affine2::From(attachment.position, attachment.rotation);
        // A determinant of 0 means the picture is squashed flat, for instance by a bone scaled to
        // 0.
        if (alpha > 0.0f && placement.Determinant() != 0.0f) {
            pose.push_back({&attachment, placement, alpha});
        }
    }
    return pose;
}

}  // namespace Engine
