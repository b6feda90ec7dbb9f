#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SkeletonGraphic;
}

namespace Quarn::Pellando {

/// Brings the level-complete caption in and out, in real time. A new call drops the last one's callback.
class LevelCompleteTextSkeletalAnimator : public Engine::Component {
public:
    void Appear(std::function<void()> onFinish = {}) { ShowAnimation(appearLabel, std::move(onFinish)); }
    void Disappear(std::function<void()> onFinish = {}) { ShowAnimation(disappearLabel, std::move(onFinish)); }

private:
    void Awake() override;
    void ShowAnimation(const std::string& name, std::function<void()> onFinish);
    Engine::Routine FinishAfter(float seconds, std::function<void()> onFinish);

    std::string appearLabel = "appear";
    std::string disappearLabel = "disappear";

    Engine::Handle<Engine::SkeletonGraphic> graphic;
    Engine::RunningRoutine finishing;

    ENGINE_FIELDS(LevelCompleteTextSkeletalAnimator, (Engine::Component), appearLabel, disappearLabel);
};

}  // namespace Quarn::Pellando
