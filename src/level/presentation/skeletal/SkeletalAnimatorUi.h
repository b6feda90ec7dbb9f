#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Quarn::Pellando {

/// Keeps the skeletal graphic of its object hidden until it is needed, plays its animations and reports their end.
class SkeletalAnimatorUi : public Engine::Component {
protected:
    void Awake() override;

    /// A single run freezes on its last pose and then calls `onFinish`, unless another animation was started first.
    /// A name that the skeleton lacks only shows the graphic.
    void ShowAnimation(const std::string& animationName, bool loop, std::function<void()> onFinish = {});

private:
    Engine::Routine FreezeAfter(float seconds, std::function<void()> onFinish);

    bool disabledOnStart = true;

    Engine::Handle<Engine::SkeletonGraphic> animator;
    Engine::RunningRoutine ending;

    ENGINE_FIELDS(SkeletalAnimatorUi, (Engine::Component), disabledOnStart);
};

/// The usual three animations of something that comes, stays and goes.
class StandardSkeletalAnimatorUi : public SkeletalAnimatorUi {
public:
    void Appear(std::function<void()> onFinish = {}) { ShowAnimation(appearLabel, false, std::move(onFinish)); }
    void Idle() { ShowAnimation(idleLabel, true); }
    void Disappear(std::function<void()> onFinish = {}) { ShowAnimation(disappearLabel, false, std::move(onFinish)); }

private:
    std::string appearLabel = "appear";
    std::string idleLabel = "idle";
    std::string disappearLabel = "disappear";

    ENGINE_FIELDS(StandardSkeletalAnimatorUi, (SkeletalAnimatorUi), appearLabel, idleLabel, disappearLabel);
};

}  // namespace Quarn::Pellando
