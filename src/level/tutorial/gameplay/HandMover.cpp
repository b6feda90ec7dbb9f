#include "level/tutorial/gameplay/HandMover.h"

#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"

namespace Quarn::Pellando {

ENGINE_COMPONENT(HandMover);

void HandMover::SetPoints(Engine::Vec3 from, Engine::Vec3 to) {
    const auto place = [this, from, to](float progress) {
        const Engine::Vec2 point = mainCamera->WorldToScreenPoint(glm::mix(from, to, progress));
        targetRectTransform->SetPosition({point, 0});
    };
    place(0);
    tween =
        Run(Engine::Tweens::Progress(duration, place).Eased(Engine::Ease::InOutCubic).Looped(Engine::Tween::Forever));
}

void HandMover::Disable() {
    targetRectTransform->SetActive(false);
    tween.Stop();
}

}  // namespace Quarn::Pellando
