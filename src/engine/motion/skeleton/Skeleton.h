#pragma once

#include "engine/canvas/Affine2.h"
#include "engine/motion/skeleton/SkeletonData.h"

namespace Engine {

/// An attachment where the animation has it now, in the skeleton's space.
struct PosedAttachment {
    const Attachment* attachment = nullptr;
    Affine2 placement;
    float alpha = 1.0f;
};

/// A skeleton that wears one skin and plays one animation at a time.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// These two change nothing, and say so, when the skeleton has none of that name.
    bool Play(const std::string& animationName, bool loop);
    bool SetSkin(const std::string& skinName);

    /// True when the animation reached its end in this step. One that does not loop then holds its last pose.
    bool Advance(float seconds);

    Affine2 BonePlacement(const std::string& boneName) const;
    /// What can be seen, back to front.
    std::vector<PosedAttachment> Pose() const;

private:
    float AlphaOf(const std::string& name, const Attachment& attachment) const;

    std::shared_ptr<const SkeletonData> data;
    const SkeletonData::Attachments* skin;
    const SkeletonAnimation* animation;
    float time = 0.0f;
    bool isLooping = false;
    bool isPlaying = false;
};

}  // namespace Engine
