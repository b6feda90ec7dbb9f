#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/motion/skeleton/Skeleton.h"
#include "engine/scene/Resources.h"

namespace Engine {

class SpriteCache;

/// Shows and plays a skeleton, with its origin on the pivot. While it is disabled it does neither.
class SkeletonGraphic : public Graphic {
public:
    const SkeletonAnimation* FindAnimation(const std::string& name) const { return skeleton->FindAnimation(name); }

    /// These two change nothing, and say so, when the skeleton has none of that name.
    bool SetAnimation(const std::string& name, bool looped) { return pose->Play(name, looped); }
    bool SetSkin(const std::string& name) { return pose->SetSkin(name); }
    /// Plays the template's `startingAnimation` once, from its beginning.
    void Restart() { SetAnimation(startingAnimation, false); }

    /// A frozen graphic keeps showing its pose.
    bool IsFrozen() const { return frozen; }
    void SetFrozen(bool value) { frozen = value; }
    void SetUnscaledTime(bool value) { unscaledTime = value; }

    void ReadJson(const JsonReader& in);

    /// The animation has reached its end; a looped one does so once a round.
    Event<> Completed;

private:
    void Update() override;
    void Draw(const Brush& brush) override;

    Injected<SpriteCache> sprites;
    Asset<SkeletonData> skeleton;
    std::string skin;
    std::string startingAnimation;
    bool frozen = false;
    bool unscaledTime = false;

    std::optional<Skeleton> pose;

    ENGINE_FIELDS(SkeletonGraphic, (Graphic), skeleton, skin, startingAnimation, frozen, unscaledTime);
};

}  // namespace Engine
